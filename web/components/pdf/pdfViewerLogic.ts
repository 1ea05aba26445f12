import axios, { type AxiosError } from 'axios';

import { apiError } from '@/services/api';
import { getFile } from '@/services/fileTransfer';

export const PDF_TEXTS = {
  unavailable: 'پیشنمایش PDF در دسترس نیست.',
  loading: 'در حال بارگذاری PDF…',
  failedPrefix: 'نمایش PDF انجام نشد. ',
  failed: 'نمایش PDF انجام نشد.',
  notPdf: 'پاسخ دریافتشده یک فایل PDF معتبر نیست.',
  unknown: 'خطای ناشناخته PDF.js',
  // Shown after the prefix when the server answers an error without a message.
  fetchFailed: 'دریافت فایل PDF ممکن نشد.',
  // The name of the scrolling page area.
  pages: 'صفحات PDF',
} as const;

export const MIN_ZOOM = 0.6;
export const MAX_ZOOM = 20;
export const ZOOM_STEP = 0.2;
export const ZOOM_SETTLE_MS = 140;
export const MIN_PAGE_WIDTH = 280;
export const PAGE_SIDE_ROOM = 24;
export const MAX_PIXEL_RATIO = 1.75;
export const NEAR_VIEW_MARGIN_PX = 800;
export const PAGE_GAP_PX = 12;

export function clampZoom(value: number): number {
  const rounded = Math.round(value * 100) / 100;
  return Math.min(MAX_ZOOM, Math.max(MIN_ZOOM, rounded));
}

/** Double click cycles 100 % → 200 % → 400 % → 100 %. */
export function nextDoubleClickZoom(zoom: number): number {
  if (zoom < 1.5) return 2;
  if (zoom < 3) return 4;
  return 1;
}

export function wheelZoom(zoom: number, deltaY: number): number {
  return clampZoom(deltaY < 0 ? zoom + ZOOM_STEP : zoom - ZOOM_STEP);
}

export function zoomPercent(zoom: number): number {
  return Math.round(zoom * 100);
}

export function canvasPixelRatio(devicePixelRatio: number | undefined | null): number {
  const ratio = typeof devicePixelRatio === 'number' && devicePixelRatio > 0 ? devicePixelRatio : 1;
  return Math.min(ratio, MAX_PIXEL_RATIO);
}

export function targetPageWidth(areaClientWidth: number): number {
  return Math.max(MIN_PAGE_WIDTH, areaClientWidth - PAGE_SIDE_ROOM);
}

/** The scale that fits a page to the width, times the zoom. */
export function pageScale(pageWidthAtOne: number, targetWidth: number, zoom: number): number {
  return (targetWidth / pageWidthAtOne) * zoom;
}

export function pdfAddressOf(uri: unknown): string {
  return typeof uri === 'string' ? uri.trim() : '';
}

// Stored copies and inline data are read by the page itself, never through the API client.
export function isLocalPdfAddress(address: string): boolean {
  return /^(blob:|data:|file:)/i.test(address);
}

export function hasPdfSignature(bytes: Uint8Array): boolean {
  if (bytes.length < 5) return false;
  return String.fromCharCode(...bytes.subarray(0, 5)) === '%PDF-';
}

/**
 * The document's bytes. A remote file goes through the API client (the token only
 * reaches the API origin); a large document may take long, but not fall silent.
 */
export async function fetchPdfBytes(address: string, signal: AbortSignal): Promise<Uint8Array> {
  let buffer: ArrayBuffer;
  if (isLocalPdfAddress(address)) {
    const reply = await fetch(address, { signal, credentials: 'omit' });
    if (!reply.ok) throw new Error(`OFFLINE_PDF_LOAD_${reply.status}`);
    buffer = await reply.arrayBuffer();
  } else {
    buffer = await getFile(address, 'arraybuffer', signal);
  }
  const bytes = buffer instanceof ArrayBuffer ? new Uint8Array(buffer) : new Uint8Array(0);
  if (!hasPdfSignature(bytes)) throw new Error(PDF_TEXTS.notPdf);
  return bytes;
}

/** The sentence shown when a document cannot be opened. */
export function pdfLoadFailureText(error: unknown): string {
  let reason: string;
  if (axios.isAxiosError(error)) {
    // An error body whose text is an array buffer carries no readable message.
    reason = apiError(decodeErrorBody(error), PDF_TEXTS.fetchFailed);
  } else if (error instanceof Error) reason = error.message;
  else if (typeof error === 'string') reason = error;
  else reason = PDF_TEXTS.unknown;
  return PDF_TEXTS.failedPrefix + reason;
}

function decodeErrorBody(error: AxiosError): AxiosError {
  const data = error.response?.data;
  if (!(data instanceof ArrayBuffer) || !error.response) return error;
  let parsed: unknown = null;
  try {
    parsed = JSON.parse(new TextDecoder().decode(data));
  } catch {
    parsed = null;
  }
  error.response.data = parsed;
  return error;
}
