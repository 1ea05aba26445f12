import { AxiosError, type AxiosAdapter, type InternalAxiosRequestConfig } from 'axios';

import { api, apiError } from '@/services/api';
import { isShellRuntime, openExternalUrl } from '@/shell';
import {
  downloadCourseInvoice,
  downloadInvoicePdf,
  downloadShopInvoice,
  INVOICE_PDF_UNAVAILABLE,
  INVOICE_URL_UNAVAILABLE,
  invoiceAddress,
} from './invoices';

jest.mock('@/shell', () => ({ isShellRuntime: jest.fn(() => false), openExternalUrl: jest.fn(() => Promise.resolve()) }));

const API = 'http://127.0.0.1:8787/api';

describe('invoiceAddress', () => {
  it.each([
    [{ download_url: 'https://cdn.example/i.pdf?sig=1' }, 'https://cdn.example/i.pdf?sig=1'],
    [{ download_url: '/invoices/shop/5/?sig=1' }, 'http://127.0.0.1:8787/invoices/shop/5/?sig=1'],
    [{ download_url: 'javascript:alert(1)' }, INVOICE_URL_UNAVAILABLE],
    [{ download_url: 'file:///etc/passwd' }, INVOICE_URL_UNAVAILABLE],
    [{ download_url: '' }, INVOICE_URL_UNAVAILABLE],
    [{ download_url: null }, INVOICE_URL_UNAVAILABLE],
    [null, INVOICE_URL_UNAVAILABLE],
  ])('%p -> %p', (reply, expected) => {
    if (expected === INVOICE_URL_UNAVAILABLE) expect(() => invoiceAddress(reply, API)).toThrow(INVOICE_URL_UNAVAILABLE);
    else expect(invoiceAddress(reply, API)).toBe(expected);
  });
});

describe('invoice downloads', () => {
  let clicked: { href: string; download: string }[];
  let sent: InternalAxiosRequestConfig[];
  let answer: { status: number; type: string | null; data?: unknown };
  const originalAdapter = api.defaults.adapter;
  const adapter: AxiosAdapter = async (config) => {
    sent.push(config);
    const headers = answer.type === null ? {} : { 'content-type': answer.type };
    const data = answer.data ?? new Blob(['%PDF-1.4'], { type: answer.type ?? '' });
    const response = { status: answer.status, statusText: '', data, headers, config, request: {} };
    if (answer.status < 300) return response;
    throw new AxiosError('refused', AxiosError.ERR_BAD_REQUEST, config, {}, response);
  };

  beforeAll(() => {
    api.defaults.adapter = adapter;
  });
  afterAll(() => {
    api.defaults.adapter = originalAdapter;
  });
  beforeEach(() => {
    jest.useFakeTimers();
    clicked = [];
    sent = [];
    answer = { status: 200, type: 'application/pdf' };
    localStorage.setItem('quorvane.access', 'access-1');
    URL.createObjectURL = jest.fn(() => 'blob:invoice');
    URL.revokeObjectURL = jest.fn();
    jest.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ href: this.href, download: this.download });
    });
    jest.mocked(isShellRuntime).mockReturnValue(false);
    jest.mocked(openExternalUrl).mockClear();
  });
  afterEach(() => {
    localStorage.clear();
    jest.useRealTimers();
    jest.restoreAllMocks();
  });

  it.each([['application/pdf'], ['Application/PDF; charset=binary']])(
    'GETs the API path with the token, asking for a PDF, and saves a %p reply under its name',
    async (type) => {
      answer = { status: 200, type };
      await downloadInvoicePdf('/shop-orders/5/invoice/', 'shop-invoice-5.pdf');
      expect(sent.map((c) => [c.method, c.url, c.responseType, c.headers.get('Accept'), c.headers.get('Authorization')])).toEqual([
        ['get', '/shop-orders/5/invoice/', 'blob', 'application/pdf', 'Bearer access-1'],
      ]);
      expect(clicked).toEqual([{ href: 'blob:invoice', download: 'shop-invoice-5.pdf' }]);
      jest.advanceTimersByTime(29_999);
      expect(URL.revokeObjectURL).not.toHaveBeenCalled();
      jest.advanceTimersByTime(1);
      expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:invoice');
    },
  );

  it.each([
    ['an HTML page', { status: 200, type: 'text/html' }, 'باز کردن فاکتور انجام نشد.'],
    ['a reply without a type', { status: 200, type: null }, 'باز کردن فاکتور انجام نشد.'],
    ["another user's invoice", { status: 403, type: 'application/json', data: new Blob(['{"detail":"x"}']) }, 'باز کردن فاکتور انجام نشد. (خطای 403)'],
  ])('refuses %s with the screen\'s text', async (_name, given, text) => {
    answer = given;
    const failure = await downloadInvoicePdf('/payments/invoice/12/', 'course-invoice-12.pdf').catch((error: unknown) => error);
    expect(apiError(failure, 'باز کردن فاکتور انجام نشد.')).toBe(text);
    expect(clicked).toEqual([]);
  });

  it('outside the host saves course and shop invoices from their API paths under their names', async () => {
    await downloadCourseInvoice(12);
    await downloadShopInvoice(5);
    expect(sent.map((c) => `${c.method} ${c.url}`)).toEqual(['get /payments/invoice/12/', 'get /shop-orders/5/invoice/']);
    expect(clicked.map((c) => c.download)).toEqual(['course-invoice-12.pdf', 'shop-invoice-5.pdf']);
    expect(openExternalUrl).not.toHaveBeenCalled();
  });

  it('inside the host opens the link of the POST reply in the system browser and saves nothing', async () => {
    jest.mocked(isShellRuntime).mockReturnValue(true);
    answer = { status: 200, type: 'application/json', data: { download_url: '/invoices/course/12/?sig=1' } };
    await downloadCourseInvoice(12);
    expect(sent.map((c) => `${c.method} ${c.url}`)).toEqual(['post /payments/invoice/12/']);
    expect(openExternalUrl).toHaveBeenCalledWith('http://127.0.0.1:8787/invoices/course/12/?sig=1');
    expect(clicked).toEqual([]);
  });
});
