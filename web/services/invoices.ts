import { api } from '@/services/api';
import { env } from '@/services/env';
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
  const { data } = await api.post(path);
  return invoiceAddress(data);
}

export const getCourseInvoiceDownloadUrl = (id: number) => invoiceLink(coursePath(id));
export const getShopInvoiceDownloadUrl = (id: number) => invoiceLink(shopPath(id));

/**
 * Saves the PDF behind a signed invoice address as a file. The address carries its own
 * short-lived permission, so it is fetched without the user's token or cookies.
 */
export async function downloadInvoicePdf(url: string, fileName: string): Promise<void> {
  const response = await fetch(url, { credentials: 'omit', headers: { Accept: 'application/pdf' } });
  const type = (response.headers.get('content-type') ?? '').toLowerCase();
  if (!response.ok || !type.includes('application/pdf')) throw new Error(INVOICE_PDF_UNAVAILABLE);
  const body = await response.blob();
  const pdf = body.type === 'application/pdf' ? body : new Blob([body], { type: 'application/pdf' });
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

async function openInvoice(url: string, fileName: string): Promise<void> {
  // Inside the host the system browser opens it; nothing is saved by the application.
  if (isShellRuntime()) await openExternalUrl(url);
  else await downloadInvoicePdf(url, fileName);
}

export async function downloadCourseInvoice(id: number): Promise<void> {
  await openInvoice(await getCourseInvoiceDownloadUrl(id), `course-invoice-${id}.pdf`);
}

export async function downloadShopInvoice(id: number): Promise<void> {
  await openInvoice(await getShopInvoiceDownloadUrl(id), `shop-invoice-${id}.pdf`);
}
