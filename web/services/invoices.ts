import { api } from '@/services/api';
import { env } from '@/services/env';
import { recordReply } from '@/services/replyShapes';
import type { InvoiceLink } from '@/services/shopRecords';
import { isShellRuntime, openExternalUrl } from '@/shell';

export const INVOICE_PDF_UNAVAILABLE = 'INVOICE_PDF_UNAVAILABLE';
export const INVOICE_URL_UNAVAILABLE = 'INVOICE_URL_UNAVAILABLE';
export const OBJECT_URL_LIFETIME_MS = 30_000;

const coursePath = (id: number) => `/payments/invoice/${encodeURIComponent(String(id))}/`;
const shopPath = (id: number) => `/shop-orders/${encodeURIComponent(String(id))}/invoice/`;

/**
 * The invoice address of a link reply, resolved against the API host (a relative path is
 * the backend's own); only a web address counts.
 */
export function invoiceAddress(reply: unknown, apiUrl: string = env.apiUrl): string {
  const raw = (reply as InvoiceLink | null)?.download_url;
  if (typeof raw !== 'string' || !raw.trim()) throw new Error(INVOICE_URL_UNAVAILABLE);
  let url: URL;
  try {
    url = new URL(raw.trim(), apiUrl);
  } catch {
    throw new Error(INVOICE_URL_UNAVAILABLE);
  }
  if (url.protocol !== 'http:' && url.protocol !== 'https:') throw new Error(INVOICE_URL_UNAVAILABLE);
  return url.toString();
}

async function invoiceLink(path: string): Promise<string> {
  return invoiceAddress(recordReply(await api.post(path)));
}

export const getCourseInvoiceDownloadUrl = (id: number) => invoiceLink(coursePath(id));
export const getShopInvoiceDownloadUrl = (id: number) => invoiceLink(shopPath(id));

function headerText(headers: unknown, name: string): string {
  if (!headers || typeof headers !== 'object') return '';
  const get = (headers as { get?: unknown }).get;
  const value = typeof get === 'function' ? get.call(headers, name) : (headers as Record<string, unknown>)[name];
  return typeof value === 'string' ? value : '';
}

/**
 * Saves an invoice PDF as a file: GET of its API path through the client (bearer token
 * and refresh; the path is on the API's own origin), asking for a PDF.
 */
export async function downloadInvoicePdf(path: string, fileName: string): Promise<void> {
  const reply = await api.get<unknown>(path, { responseType: 'blob', headers: { Accept: 'application/pdf' } });
  const type = headerText(reply.headers, 'content-type').toLowerCase();
  if (!type.includes('application/pdf')) throw new Error(INVOICE_PDF_UNAVAILABLE);
  const body = reply.data;
  const pdf =
    body instanceof Blob && body.type === 'application/pdf'
      ? body
      : new Blob([body instanceof Blob || body instanceof ArrayBuffer ? body : String(body ?? '')], { type: 'application/pdf' });
  const objectUrl = URL.createObjectURL(pdf);
  const link = document.createElement('a');
  link.href = objectUrl;
  link.download = fileName;
  link.style.display = 'none';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(objectUrl), OBJECT_URL_LIFETIME_MS);
}

// Inside the host the system browser opens the backend's link and nothing is saved by
// the application; elsewhere the PDF is fetched with the user's token and saved.
export async function downloadCourseInvoice(id: number): Promise<void> {
  if (isShellRuntime()) await openExternalUrl(await getCourseInvoiceDownloadUrl(id));
  else await downloadInvoicePdf(coursePath(id), `course-invoice-${id}.pdf`);
}

export async function downloadShopInvoice(id: number): Promise<void> {
  if (isShellRuntime()) await openExternalUrl(await getShopInvoiceDownloadUrl(id));
  else await downloadInvoicePdf(shopPath(id), `shop-invoice-${id}.pdf`);
}
