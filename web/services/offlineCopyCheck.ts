// Whether a stored offline copy can really be read back whole. The web engine may accept a
// write that the disk cut short (a full disk) and report the record as saved, so what was
// stored is judged by reading it, not by what its record says.

export type CopyState = 'whole' | 'short' | 'missing' | 'empty';

// Reading the last bytes proves the whole length is there without reading the file.
const TAIL_BYTES = 64 * 1024;

function readBytes(blob: Blob): Promise<ArrayBuffer> {
  if (typeof blob.arrayBuffer === 'function') return blob.arrayBuffer();
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result as ArrayBuffer);
    reader.onerror = () => reject(reader.error ?? new Error('unreadable'));
    reader.readAsArrayBuffer(blob);
  });
}

/** How many bytes of `blob` can be read: its size when its last bytes read back, else less (0 when they cannot be read). */
export async function readableLength(blob: Blob): Promise<number> {
  const start = Math.max(0, blob.size - TAIL_BYTES);
  try {
    const tail = await readBytes(blob.slice(start, blob.size));
    return start + tail.byteLength;
  } catch {
    return 0;
  }
}

/**
 * The state of a stored file record against the length it must have: missing (no record or
 * no blob), empty, short (fewer readable bytes than `expected`) or whole.
 */
export async function storedCopyState(record: unknown, expected: number): Promise<CopyState> {
  if (!record || typeof record !== 'object' || !Object.prototype.hasOwnProperty.call(record, 'blob')) return 'missing';
  const blob = (record as { blob: unknown }).blob;
  if (typeof Blob === 'undefined' || !(blob instanceof Blob)) return 'missing';
  if (blob.size === 0) return 'empty';
  if (!(expected > 0) || blob.size !== expected) return 'short';
  return (await readableLength(blob)) === expected ? 'whole' : 'short';
}

/** The length a stored record claims: its `size`, or its blob's own size when that is missing. */
export function claimedLength(record: { size?: unknown; blob?: unknown }): number {
  if (typeof record.size === 'number' && record.size > 0) return record.size;
  return typeof Blob !== 'undefined' && record.blob instanceof Blob ? record.blob.size : 0;
}
