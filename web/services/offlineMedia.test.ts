import { installFakeIndexedDb, ShortBlob, type FakeIndexedDb } from '@/services/__testing__/fakeIndexedDb';
import {
  deleteOfflineFile,
  downloadOfflineFile,
  getDownloadedSessions,
  getOfflineFile,
  getOfflineSession,
  OFFLINE_TEXTS,
  offlineFileKey,
  parseOfflineFileKey,
  readBodyWithProgress,
  resetOfflineMediaForTests,
  saveOfflineSession,
} from '@/services/offlineMedia';

type Chunked = {
  status?: number;
  chunks?: number[];
  length?: string | null;
  type?: string | null;
  range?: string;
  coding?: string;
  stream?: boolean;
  // The body breaks off after its chunks, as a connection that drops does.
  breaks?: boolean;
};

// A download reply whose body arrives in chunks of the given sizes.
function reply({ status = 200, chunks = [3], length = null, type = 'video/webm', range, coding, stream = true, breaks = false }: Chunked): Response {
  const parts = chunks.map((size) => new Uint8Array(size).fill(7));
  let next = 0;
  const headers = new Map<string, string>();
  if (length !== null) headers.set('content-length', length);
  if (type !== null) headers.set('content-type', type);
  if (range !== undefined) headers.set('content-range', range);
  if (coding !== undefined) headers.set('content-encoding', coding);
  return {
    ok: status >= 200 && status < 300,
    status,
    headers: { get: (name: string) => headers.get(name.toLowerCase()) ?? null },
    body: stream
      ? {
          getReader: () => ({
            read: async () => {
              if (next < parts.length) return { done: false, value: parts[next++] };
              if (breaks) throw new TypeError('network error');
              return { done: true, value: undefined };
            },
          }),
        }
      : null,
    blob: async () => new Blob(parts as BlobPart[], { type: type ?? '' }),
  } as unknown as Response;
}

let db: FakeIndexedDb;
let fetchMock: jest.Mock;
let urlCount = 0;

beforeEach(() => {
  resetOfflineMediaForTests();
  db = installFakeIndexedDb();
  fetchMock = jest.fn(async () => reply({ chunks: [4, 4], length: '8' }));
  (globalThis as { fetch?: unknown }).fetch = fetchMock;
  URL.createObjectURL = jest.fn(() => `blob:test/${++urlCount}`);
});

describe('file keys', () => {
  it.each([
    ['1:2:3:4', 1, { courseId: 2, sessionId: 3 }],
    ['1:2:3:-3', 1, { courseId: 2, sessionId: 3 }],
    ['10:2:3:4', 1, null],
    ['2:2:3:4', 1, null],
    ['1:x:3:4', 1, null],
    ['1:2:3.5:4', 1, null],
    ['1:2::4', 1, null],
    ['1:2:1e3:4', 1, null],
    ['1:2:3:4', '1', null],
    [42, 1, null],
  ])('%p for user %p', (key, user, expected) => {
    expect(parseOfflineFileKey(key, user)).toEqual(expected);
  });

  it('writes negative stand-alone resource ids with their sign', () => {
    expect(offlineFileKey(5, 12, 7, -7)).toBe('5:12:7:-7');
  });
});

describe('progress', () => {
  it.each<[string, Chunked, number[]]>([
    ['without Content-Length reports 1 at the end only', { chunks: [2, 2], length: null }, [1]],
    ['with Content-Length reports each share', { chunks: [2, 2], length: '4' }, [0.5, 1, 1]],
    ['never above 1 when more arrives than announced', { chunks: [3, 3], length: '4' }, [0.75, 1, 1]],
    ['ignores a length that is not a number', { chunks: [2], length: 'abc' }, [1]],
    ['reads a body without a stream whole', { chunks: [2], length: '2', stream: false }, [1]],
  ])('%s', async (_name, shape, expected) => {
    const seen: number[] = [];
    const blob = await readBodyWithProgress(reply(shape), (value) => seen.push(value));
    expect(seen).toEqual(expected);
    expect(blob.size).toBe((shape.chunks ?? []).reduce((a, b) => a + b, 0));
  });

  it('types the blob from the reply, octet-stream without one', async () => {
    expect((await readBodyWithProgress(reply({ type: 'audio/mpeg' }), () => {})).type).toBe('audio/mpeg');
    expect((await readBodyWithProgress(reply({ type: null }), () => {})).type).toBe('application/octet-stream');
  });
});

describe('downloads', () => {
  it('stores a file once and serves it again without a request or progress', async () => {
    const first = await downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f.webm', 'tok', () => {});
    expect(first.size).toBe(8);
    expect(fetchMock).toHaveBeenCalledWith('http://api/f.webm', {
      method: 'GET',
      headers: { Authorization: 'Bearer tok' },
      credentials: 'omit',
    });
    const progress = jest.fn();
    const again = await downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f.webm', 'tok', progress);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(progress).not.toHaveBeenCalled();
    expect(again.uri).not.toBe(first.uri);
    expect(again.size).toBe(8);
  });

  it('sends no Authorization header without a token', async () => {
    await downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://other/f', null, () => {});
    expect(fetchMock.mock.calls[0][1].headers).toEqual({});
  });

  it('joins two concurrent downloads of one key into one request', async () => {
    const firstProgress = jest.fn();
    const secondProgress = jest.fn();
    const [a, b] = await Promise.all([
      downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, firstProgress),
      downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, secondProgress),
    ]);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(a).toBe(b);
    expect(firstProgress).toHaveBeenCalled();
    expect(secondProgress).not.toHaveBeenCalled();
  });

  it.each([
    ['an empty body', reply({ chunks: [], length: '0' }), OFFLINE_TEXTS.emptyDownload],
    ['a failed reply', reply({ status: 404 }), OFFLINE_TEXTS.downloadFailed],
    ['a page in place of the file', reply({ chunks: [20], length: '20', type: 'text/html' }), OFFLINE_TEXTS.downloadFailed],
    ['an XHTML page', reply({ chunks: [20], length: '20', type: 'application/xhtml+xml' }), OFFLINE_TEXTS.downloadFailed],
    ['a JSON answer', reply({ chunks: [2], type: 'application/json' }), OFFLINE_TEXTS.downloadFailed],
    ['a body that breaks off', reply({ chunks: [4], length: '8', breaks: true }), 'network error'],
  ])('refuses %s, stores nothing and lets the next call try again', async (_name, bad, text) => {
    fetchMock.mockResolvedValueOnce(bad);
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).rejects.toThrow(text);
    expect(await getOfflineFile(1, 2, 3, 4)).toBeNull();
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).resolves.toMatchObject({
      size: 8,
    });
  });

  // Only the browser judges whether the body came whole; what the headers announce does not.
  it.each<[string, Chunked, number[]]>([
    ['a compressed body announced by its compressed length', { chunks: [4, 4], length: '3', coding: 'gzip' }, [1, 1, 1]],
    ['a compressed body whose coding another origin does not show', { chunks: [4, 4], length: '3' }, [1, 1, 1]],
    ['more bytes than announced', { chunks: [4, 4], length: '6' }, [4 / 6, 1, 1]],
    ['a file whose range names a larger total', { chunks: [4, 4], length: '8', range: 'bytes 0-7/20' }, [0.5, 1, 1]],
    ['a playlist served as text', { chunks: [4, 4], length: '8', type: 'text/plain; charset=utf-8' }, [0.5, 1, 1]],
  ])('keeps %s, its progress held at 1', async (_name, shape, progress) => {
    fetchMock.mockResolvedValueOnce(reply(shape));
    const seen: number[] = [];
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, (value) => seen.push(value))).resolves.toMatchObject({
      size: 8,
    });
    expect(seen).toEqual(progress);
    expect(await getOfflineFile(1, 2, 3, 4)).toMatchObject({ size: 8 });
  });

  it('reports a failed write with the store text', async () => {
    db.failures.put = true;
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).rejects.toThrow(
      OFFLINE_TEXTS.writeFile,
    );
  });
});

describe('whole copies only', () => {
  it('drops a save the store cut short, with the write text, and keeps no record', async () => {
    db.failures.keepBytes = 3;
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).rejects.toThrow(
      OFFLINE_TEXTS.writeFile,
    );
    expect(db.stores.get('files')!.size).toBe(0);
    db.failures.keepBytes = undefined;
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).resolves.toMatchObject({ size: 8 });
  });

  it('fails at once when the storage estimate leaves less room than the announced length', async () => {
    const estimate = jest.fn(async () => ({ quota: 1000, usage: 995 }));
    Object.defineProperty(navigator, 'storage', { value: { estimate }, configurable: true });
    try {
      const progress = jest.fn();
      await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, progress)).rejects.toThrow(
        OFFLINE_TEXTS.writeFile,
      );
      expect(progress).not.toHaveBeenCalled();
      expect(db.stores.get('files')?.size ?? 0).toBe(0);
      estimate.mockResolvedValue({ quota: 1000, usage: 992 });
      await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).resolves.toMatchObject({ size: 8 });
    } finally {
      delete (navigator as { storage?: unknown }).storage;
    }
  });

  it('drops a short copy saved earlier when it is opened or listed, so the save is offered again', async () => {
    await saveOfflineSession(1, 2, { id: 3, title: 'اول', resources: [] } as never);
    await saveOfflineSession(1, 2, { id: 5, title: 'دوم', resources: [] } as never);
    const files = db.stores.get('files')!;
    const short = (key: string) => ({ key, blob: new ShortBlob(new Blob([new Uint8Array(921_600)]), 131_072), size: 921_600, downloadedAt: 1 });
    files.set('1:2:3:4', short('1:2:3:4'));
    files.set('1:2:5:6', short('1:2:5:6'));
    files.set('1:2:5:7', { key: '1:2:5:7', blob: new Blob([new Uint8Array(4)]), size: 4, downloadedAt: 1 });
    expect(await getOfflineFile(1, 2, 3, 4)).toBeNull();
    expect(files.has('1:2:3:4')).toBe(false);
    expect(await getDownloadedSessions(1)).toEqual([{ courseId: 2, sessionId: 5, title: 'دوم', fileCount: 1 }]);
    expect(files.has('1:2:5:6')).toBe(false);
    await downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {});
    expect(fetchMock).toHaveBeenCalledTimes(1);
  });
});

describe('downloaded sessions', () => {
  const session = (id: number, title: string) => ({ id, title, resources: [] });

  async function putFile(key: string, bytes: number) {
    await getOfflineFile(0, 0, 0, 0); // opens the database and creates the stores
    db.stores.get('files')!.set(key, { key, blob: new Blob([new Uint8Array(bytes)]), size: bytes, downloadedAt: 1 });
  }

  it('groups the user’s files by session and skips what does not belong', async () => {
    await saveOfflineSession(1, 2, session(3, 'اول'));
    await saveOfflineSession(1, 2, session(5, 'دوم'));
    await saveOfflineSession(9, 2, session(3, 'other user'));
    await putFile('1:2:3:10', 4);
    await putFile('1:2:3:11', 4);
    await putFile('1:2:5:12', 4);
    await putFile('1:2:5:13', 0); // empty blob
    await putFile('1:2:8:14', 4); // no session record
    await putFile('1:x:3:15', 4); // not a number
    await putFile('9:2:3:16', 4); // another user
    expect(await getDownloadedSessions(1)).toEqual([
      { courseId: 2, sessionId: 3, title: 'اول', fileCount: 2 },
      { courseId: 2, sessionId: 5, title: 'دوم', fileCount: 1 },
    ]);
    expect(await getDownloadedSessions('1' as unknown as number)).toEqual([]);
    expect(await getOfflineFile(1, 2, 5, 13)).toBeNull();
  });

  it('keeps the session record when its last file goes, and drops it from the list', async () => {
    await saveOfflineSession(1, 2, session(3, 'اول'));
    await putFile('1:2:3:10', 4);
    await deleteOfflineFile(1, 2, 3, 10);
    await deleteOfflineFile(1, 2, 3, 99); // a missing record is no error
    expect(await getDownloadedSessions(1)).toEqual([]);
    expect(await getOfflineSession(1, 2, 3)).toMatchObject({ title: 'اول' });
  });
});

describe('opening the database', () => {
  it('opens again after a failed open', async () => {
    db.failures.open = true;
    await expect(getOfflineSession(1, 2, 3)).rejects.toThrow(OFFLINE_TEXTS.open);
    db.failures.open = false;
    await expect(getOfflineSession(1, 2, 3)).resolves.toBeNull();
    expect(db.opens).toBe(3); // the failed open tried a fresh database once
  });

  it('rebuilds a damaged database once: its copies are gone and saving works again', async () => {
    await saveOfflineSession(1, 2, { id: 3, title: 'اول', resources: [] } as never);
    resetOfflineMediaForTests();
    db.failures.damaged = true;
    expect(await getDownloadedSessions(1)).toEqual([]);
    expect(db.deletes).toBe(1);
    expect(await getOfflineSession(1, 2, 3)).toBeNull();
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).resolves.toMatchObject({ size: 8 });
    expect(await getOfflineFile(1, 2, 3, 4)).not.toBeNull();
  });

  it('fails with its own opening text when the fresh database cannot be made either', async () => {
    db.failures.open = true;
    await expect(downloadOfflineFile(1, 2, 3, { id: 4 }, 'http://api/f', null, () => {})).rejects.toThrow(
      OFFLINE_TEXTS.open,
    );
    expect(db.deletes).toBe(1);
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it('leaves a database of another version alone', async () => {
    db.failures.version = true;
    await expect(getOfflineSession(1, 2, 3)).rejects.toMatchObject({ name: 'VersionError' });
    expect(db.deletes).toBe(0);
  });

  it('shares one connection and forgets it once the browser closes it', async () => {
    await Promise.all([getOfflineSession(1, 2, 3), getOfflineSession(1, 2, 4)]);
    expect(db.opens).toBe(1);
    db.closeAll();
    await expect(getOfflineSession(1, 2, 3)).resolves.toBeNull();
    expect(db.opens).toBe(2);
  });

  it('fails every call at once without IndexedDB', async () => {
    delete (globalThis as { indexedDB?: unknown }).indexedDB;
    await expect(getOfflineFile(1, 2, 3, 4)).rejects.toThrow(OFFLINE_TEXTS.unavailable);
    await expect(getDownloadedSessions(1)).rejects.toThrow(OFFLINE_TEXTS.unavailable);
  });
});
