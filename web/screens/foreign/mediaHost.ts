// The platform's media host, where the English lessons' videos, handouts, pictures and
// audio live. The bundler inlines EXPO_PUBLIC_* variables, so it is fixed at export.
export const DEFAULT_FOREIGN_MEDIA_URL = 'https://media.quorvane.com';

export function readForeignMediaUrl(raw: unknown): string {
  const value = typeof raw === 'string' && raw.trim() ? raw.trim() : DEFAULT_FOREIGN_MEDIA_URL;
  return value.replace(/\/+$/, '');
}

export const FOREIGN_MEDIA_URL = readForeignMediaUrl(process.env.EXPO_PUBLIC_FOREIGN_MEDIA_URL);

/** Absolute address of a lesson file: "/car/" + course id + "/" + file name (already encoded). */
export function foreignMediaAddress(courseId: string, fileName: string): string {
  return `${FOREIGN_MEDIA_URL}/car/${courseId}/${fileName}`;
}
