import { downloadInvoicePdf, INVOICE_PDF_UNAVAILABLE, INVOICE_URL_UNAVAILABLE, invoiceAddress } from './invoices';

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

describe('downloadInvoicePdf', () => {
  const realFetch = global.fetch;
  let clicked: { href: string; download: string }[];
  beforeEach(() => {
    jest.useFakeTimers();
    clicked = [];
    URL.createObjectURL = jest.fn(() => 'blob:invoice');
    URL.revokeObjectURL = jest.fn();
    jest.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (this: HTMLAnchorElement) {
      clicked.push({ href: this.href, download: this.download });
    });
  });
  afterEach(() => {
    global.fetch = realFetch;
    jest.useRealTimers();
    jest.restoreAllMocks();
  });

  const reply = (type: string | null, ok = true) =>
    jest.fn(async () => ({
      ok,
      headers: { get: () => type },
      blob: async () => new Blob(['%PDF'], { type: type ?? '' }),
    })) as unknown as typeof fetch;

  it.each([['application/pdf'], ['Application/PDF; charset=binary']])('saves a %p reply under its name, without credentials', async (type) => {
    global.fetch = reply(type);
    await downloadInvoicePdf('http://127.0.0.1:8787/invoices/shop/5/?sig=1', 'shop-invoice-5.pdf');
    expect(global.fetch).toHaveBeenCalledWith('http://127.0.0.1:8787/invoices/shop/5/?sig=1', {
      credentials: 'omit',
      headers: { Accept: 'application/pdf' },
    });
    expect(clicked).toEqual([{ href: 'blob:invoice', download: 'shop-invoice-5.pdf' }]);
    jest.advanceTimersByTime(29_999);
    expect(URL.revokeObjectURL).not.toHaveBeenCalled();
    jest.advanceTimersByTime(1);
    expect(URL.revokeObjectURL).toHaveBeenCalledWith('blob:invoice');
  });

  it.each([['text/html', true], [null, true], ['application/pdf', false]])('refuses a %p reply (ok: %p)', async (type, ok) => {
    global.fetch = reply(type, ok);
    await expect(downloadInvoicePdf('http://x/i.pdf', 'a.pdf')).rejects.toThrow(INVOICE_PDF_UNAVAILABLE);
    expect(clicked).toEqual([]);
  });
});
