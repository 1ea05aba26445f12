import { AxiosError, AxiosHeaders } from 'axios';
import { TextDecoder as NodeTextDecoder, TextEncoder as NodeTextEncoder } from 'util';

import {
  canvasPixelRatio,
  clampZoom,
  hasPdfSignature,
  isLocalPdfAddress,
  nextDoubleClickZoom,
  pdfLoadFailureText,
  targetPageWidth,
  wheelZoom,
} from './pdfViewerLogic';

// jsdom has no text codecs; the page does.
Object.assign(globalThis, { TextEncoder: NodeTextEncoder, TextDecoder: NodeTextDecoder });
const bytes = (text: string) => new NodeTextEncoder().encode(text);

function toArrayBuffer(view: Uint8Array): ArrayBuffer {
  const copy = new ArrayBuffer(view.byteLength);
  new Uint8Array(copy).set(view);
  return copy;
}

function httpError(status: number, body: unknown): AxiosError {
  const config = { headers: new AxiosHeaders() };
  return new AxiosError('failed', 'ERR_BAD_RESPONSE', config, null, {
    status,
    statusText: '',
    data: body,
    headers: {},
    config,
  });
}

describe('zoom', () => {
  it.each([
    [0.4, 0.6],
    [0.6, 0.6],
    [1.234, 1.23],
    [20.2, 20],
  ])('clamps %p to %p', (value, expected) => expect(clampZoom(value)).toBe(expected));

  it('cycles double clicks 1 → 2 → 4 → 1', () => {
    const seen = [1];
    for (let i = 0; i < 3; i += 1) seen.push(nextDoubleClickZoom(seen[seen.length - 1]));
    expect(seen).toEqual([1, 2, 4, 1]);
  });

  it('zooms in on wheel up and out on wheel down, within bounds', () => {
    expect(wheelZoom(1, -3)).toBe(1.2);
    expect(wheelZoom(1, 3)).toBe(0.8);
    expect(wheelZoom(0.6, 3)).toBe(0.6);
  });
});

it.each([
  [3, 1.75],
  [1.5, 1.5],
  [undefined, 1],
  [0, 1],
])('draws at a pixel ratio of %p as %p', (ratio, expected) => expect(canvasPixelRatio(ratio)).toBe(expected));

it('fits pages to the width less the side room, never below 280 px', () => {
  expect(targetPageWidth(824)).toBe(800);
  expect(targetPageWidth(100)).toBe(280);
});

it.each([
  ['%PDF-1.7\n...', true],
  ['<!doctype html><title>x</title>', false],
  ['%PDF', false],
  ['', false],
])('recognises the signature of %p', (text, expected) => expect(hasPdfSignature(bytes(text))).toBe(expected));

it.each([
  ['blob:http://a/1', true],
  ['DATA:application/pdf;base64,', true],
  ['file:///tmp/a.pdf', true],
  ['http://127.0.0.1/media/a.pdf', false],
])('reads %s by the page itself: %p', (address, expected) => expect(isLocalPdfAddress(address)).toBe(expected));

describe('failure text', () => {
  const prefix = 'نمایش PDF انجام نشد. ';
  it.each<[string, unknown, string]>([
    ['an error message', new Error('OFFLINE_PDF_LOAD_404'), 'OFFLINE_PDF_LOAD_404'],
    ['a thrown text', 'bad xref', 'bad xref'],
    ['anything else', 42, 'خطای ناشناخته PDF.js'],
    ['a server error without text', httpError(500, new ArrayBuffer(0)), 'دریافت فایل PDF ممکن نشد. (خطای 500)'],
    [
      'a server error with a detail in the bytes',
      httpError(403, toArrayBuffer(bytes(JSON.stringify({ detail: 'دسترسی ندارید' })))),
      'دسترسی ندارید',
    ],
  ])('%s', (_name, error, reason) => {
    expect(pdfLoadFailureText(error)).toBe(prefix + reason);
  });
});
