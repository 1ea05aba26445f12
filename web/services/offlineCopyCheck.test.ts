import { ShortBlob } from '@/services/__testing__/fakeIndexedDb';
import { claimedLength, readableLength, storedCopyState, type CopyState } from '@/services/offlineCopyCheck';

const bytes = (count: number) => new Blob([new Uint8Array(count).fill(5)]);

describe('stored copy state', () => {
  // 200,000 bytes stands for a file larger than the tail that is read back.
  it.each<[string, unknown, number, CopyState]>([
    ['whole', { blob: bytes(200_000) }, 200_000, 'whole'],
    ['whole, small', { blob: bytes(3) }, 3, 'whole'],
    ['short: only the first bytes readable', { blob: new ShortBlob(bytes(200_000), 131_072) }, 200_000, 'short'],
    ['short: nothing readable', { blob: new ShortBlob(bytes(10), 0) }, 10, 'short'],
    ['short: smaller than received', { blob: bytes(9) }, 10, 'short'],
    ['missing: no record', undefined, 10, 'missing'],
    ['missing: no blob', { size: 10 }, 10, 'missing'],
    ['missing: blob is not a Blob', { blob: 'abc' }, 3, 'missing'],
    ['empty', { blob: bytes(0) }, 10, 'empty'],
  ])('%s', async (_name, record, expected, state) => {
    expect(await storedCopyState(record, expected)).toBe(state);
  });

  it('reads only the tail of the blob', async () => {
    const blob = bytes(500_000);
    const slice = jest.spyOn(blob, 'slice');
    expect(await readableLength(blob)).toBe(500_000);
    expect(slice).toHaveBeenCalledWith(500_000 - 64 * 1024, 500_000);
  });

  it('takes the record size, or the blob size when the record has none', () => {
    expect(claimedLength({ size: 7, blob: bytes(3) })).toBe(7);
    expect(claimedLength({ size: 0, blob: bytes(3) })).toBe(3);
    expect(claimedLength({ blob: 'x' })).toBe(0);
  });
});
