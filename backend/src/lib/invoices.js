// Invoice PDFs and the short-lived signed addresses that let a system browser fetch one
// without the user's token.
import { createHmac, randomBytes, timingSafeEqual } from 'node:crypto';

// A key from the environment, else a fresh one per process: addresses die with the server.
const SIGNING_KEY = process.env.INVOICE_SIGNING_KEY || randomBytes(32).toString('hex');
export const INVOICE_LINK_TTL_SECONDS = Number(process.env.INVOICE_LINK_TTL_SECONDS) > 0
  ? Number(process.env.INVOICE_LINK_TTL_SECONDS)
  : 300;

const signature = (kind, id, expires) =>
  createHmac('sha256', SIGNING_KEY).update(`${kind}:${id}:${expires}`).digest('hex');

export function signedInvoiceUrl(origin, kind, id, now = Date.now()) {
  const expires = Math.floor(now / 1000) + INVOICE_LINK_TTL_SECONDS;
  return `${origin}/invoices/${kind}/${id}/?expires=${expires}&sig=${signature(kind, id, expires)}`;
}

export function checkInvoiceSignature(kind, id, expires, sig, now = Date.now()) {
  if (!/^\d{1,12}$/.test(String(expires)) || typeof sig !== 'string' || !/^[0-9a-f]{64}$/.test(sig)) return false;
  if (Number(expires) * 1000 < now) return false;
  const wanted = Buffer.from(signature(kind, id, expires), 'hex');
  return timingSafeEqual(wanted, Buffer.from(sig, 'hex'));
}

// A one-page PDF with a few ASCII lines: enough for a viewer to open.
export function invoicePdf(lines) {
  const text = lines
    .map((line, i) => `BT /F1 14 Tf 56 ${780 - i * 22} Td (${String(line).replace(/[\\()]/g, '\\$&').replace(/[^\x20-\x7e]/g, '?')}) Tj ET`)
    .join('\n');
  const objects = [
    '<< /Type /Catalog /Pages 2 0 R >>',
    '<< /Type /Pages /Kids [3 0 R] /Count 1 >>',
    '<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>',
    `<< /Length ${Buffer.byteLength(text)} >>\nstream\n${text}\nendstream`,
    '<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>',
  ];
  let body = '%PDF-1.4\n';
  const offsets = [];
  objects.forEach((object, i) => {
    offsets.push(Buffer.byteLength(body));
    body += `${i + 1} 0 obj\n${object}\nendobj\n`;
  });
  const xref = Buffer.byteLength(body);
  body += `xref\n0 ${objects.length + 1}\n0000000000 65535 f \n`;
  for (const offset of offsets) body += `${String(offset).padStart(10, '0')} 00000 n \n`;
  body += `trailer\n<< /Size ${objects.length + 1} /Root 1 0 R >>\nstartxref\n${xref}\n%%EOF\n`;
  return Buffer.from(body, 'latin1');
}
