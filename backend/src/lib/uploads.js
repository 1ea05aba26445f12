import { randomBytes } from 'node:crypto';
import { badRequest } from './errors.js';

const EXTENSION = /\.([A-Za-z0-9]{1,8})$/;

// Keeps an uploaded multipart file in memory and gives the media path it is served at.
// The stored name is ours (random), never the sender's file name, so no upload can
// choose or escape its place.
export async function readUpload(state, part, { prefix, imageOnly = false, refusedTypes = [], maxBytes = 5 * 1024 * 1024 }) {
  if (part?.type !== 'file') throw badRequest({ detail: 'فایل ارسال نشده است.' });
  const mimetype = part.mimetype || 'application/octet-stream';
  const baseType = mimetype.split(';')[0].trim().toLowerCase();
  if (imageOnly && !baseType.startsWith('image/')) {
    throw badRequest({ avatar: ['فقط فایل تصویری پذیرفته می‌شود.'] });
  }
  if (refusedTypes.includes(baseType)) {
    throw badRequest({ avatar: ['تصویر SVG پذیرفته نمی‌شود.'] });
  }
  const buffer = await part.toBuffer();
  if (buffer.length > maxBytes) throw badRequest({ detail: 'حجم فایل بیش از حد مجاز است.' });
  const extension = EXTENSION.exec(part.filename ?? '')?.[1]?.toLowerCase() ?? 'bin';
  const name = `${prefix}-${randomBytes(6).toString('hex')}.${extension}`;
  state.uploads.set(name, { buffer, mimetype, filename: part.filename ?? '' });
  return { name, path: `/media/uploads/${name}`, filename: part.filename ?? '', size: buffer.length };
}

export function summarisePart(part) {
  if (part?.type === 'file') {
    return { filename: part.filename, mimetype: part.mimetype, size: part._buf?.length ?? null };
  }
  if (part?.type === 'field') return part.value;
  return part;
}
