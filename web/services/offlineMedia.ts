import { claimedLength, storedCopyState } from '@/services/offlineCopyCheck';
import { isFileType } from '@/services/offlineReplyCheck';
import type { SessionDetail, SessionResource } from '@/services/sessionRecords';

// Copies of session media and the session records they belong to, kept in the
// page's IndexedDB under the signed-in user's id.

export const OFFLINE_DB_NAME = 'quorvane-offline-media';
const OFFLINE_DB_VERSION = 1;
const FILES = 'files';
const SESSIONS = 'sessions';

export const OFFLINE_TEXTS = {
  unavailable: 'ذخیرهسازی آفلاین در این محیط در دسترس نیست.',
  open: 'باز کردن فضای آفلاین ممکن نشد.',
  readFile: 'خواندن فایل آفلاین ممکن نشد.',
  writeFile: 'ذخیره فایل آفلاین ممکن نشد.',
  deleteFile: 'حذف فایل آفلاین ممکن نشد.',
  writeSession: 'ذخیره اطلاعات جلسه ممکن نشد.',
  readSession: 'خواندن اطلاعات جلسه ممکن نشد.',
  readAllFiles: 'خواندن فایلهای آفلاین ممکن نشد.',
  downloadFailed: 'دانلود فایل ناموفق بود. لطفاً دوباره تلاش کنید.',
  emptyDownload: 'فایل دانلودشده خالی است.',
} as const;

export interface OfflineFileRecord {
  key: string;
  blob: Blob;
  size: number;
  downloadedAt: number;
}

export interface OfflineSessionRecord {
  key: string;
  session: SessionDetail;
}

export interface OfflineFileEntry {
  uri: string;
  size: number;
  downloadedAt: number;
}

export interface DownloadedSession {
  courseId: number;
  sessionId: number;
  title: string;
  fileCount: number;
}

export type ProgressListener = (fraction: number) => void;

// ---- keys ---------------------------------------------------------------------

const WHOLE_NUMBER = /^-?\d+$/;

export function offlineSessionKey(userId: number, courseId: number, sessionId: number): string {
  return `${userId}:${courseId}:${sessionId}`;
}

export function offlineFileKey(userId: number, courseId: number, sessionId: number, resourceId: number): string {
  return `${offlineSessionKey(userId, courseId, sessionId)}:${resourceId}`;
}

/**
 * The course and session of a file key that belongs to `userId`, or null for a
 * key of another user or one whose course or session part is not a whole number.
 * The user id must be a number: a text id matches nothing.
 */
export function parseOfflineFileKey(key: unknown, userId: unknown): { courseId: number; sessionId: number } | null {
  if (typeof key !== 'string' || !key.startsWith(`${String(userId)}:`)) return null;
  const [user, course, session] = key.split(':');
  if (Number(user) !== userId) return null;
  // Written by this store as plain decimals; an empty or other part is foreign.
  if (!WHOLE_NUMBER.test(course ?? '') || !WHOLE_NUMBER.test(session ?? '')) return null;
  return { courseId: Number(course), sessionId: Number(session) };
}

// ---- database -------------------------------------------------------------------

let openPromise: Promise<IDBDatabase> | null = null;
const inFlight = new Map<string, Promise<OfflineFileEntry>>();

function errorOf(request: { error?: DOMException | null } | null | undefined, text: string): Error {
  const error = request?.error;
  return error instanceof Error ? error : new Error(text);
}

function pageIndexedDb(): IDBFactory | null {
  try {
    return typeof indexedDB === 'undefined' || !indexedDB ? null : indexedDB;
  } catch {
    return null;
  }
}

// One open request; settles with the database or the request's error.
function openOnce(factory: IDBFactory): Promise<IDBDatabase> {
  return new Promise<IDBDatabase>((resolve, reject) => {
    let request: IDBOpenDBRequest;
    try {
      request = factory.open(OFFLINE_DB_NAME, OFFLINE_DB_VERSION);
    } catch (error) {
      reject(error instanceof Error ? error : new Error(OFFLINE_TEXTS.open));
      return;
    }
    request.onupgradeneeded = () => {
      const db = request.result;
      for (const name of [FILES, SESSIONS]) {
        if (!db.objectStoreNames.contains(name)) db.createObjectStore(name, { keyPath: 'key' });
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(errorOf(request, OFFLINE_TEXTS.open));
  });
}

function deleteOfflineDatabase(factory: IDBFactory): Promise<void> {
  return new Promise<void>((resolve, reject) => {
    const request = factory.deleteDatabase(OFFLINE_DB_NAME);
    request.onsuccess = () => resolve();
    request.onerror = () => reject(errorOf(request, OFFLINE_TEXTS.open));
    // Another window still uses it: it is not this page's to remove.
    request.onblocked = () => reject(new Error(OFFLINE_TEXTS.open));
  });
}

/**
 * Whether a failed open means the database's files are damaged. A version error means the
 * stored database belongs to another version of the app (one that another window may hold),
 * which must be left alone.
 */
export function openFailureIsDamage(error: unknown): boolean {
  return !(error instanceof Error && error.name === 'VersionError');
}

// A damaged database (files cut short or overwritten while the app was closed) would fail
// every later open: it is deleted and made afresh once. Its copies could not be read anyway.
function openOrRebuild(factory: IDBFactory): Promise<IDBDatabase> {
  return openOnce(factory).catch((error: unknown) => {
    if (!openFailureIsDamage(error)) throw error;
    return deleteOfflineDatabase(factory)
      .then(() => openOnce(factory))
      .catch(() => {
        throw new Error(OFFLINE_TEXTS.open);
      });
  });
}

function openOfflineDatabase(): Promise<IDBDatabase> {
  if (openPromise) return openPromise;
  const factory = pageIndexedDb();
  if (!factory) return Promise.reject(new Error(OFFLINE_TEXTS.unavailable));
  const opening: Promise<IDBDatabase> = openOrRebuild(factory).then((db) => {
    // A connection the browser closed, or one that blocks a newer version, is
    // dropped so that the next operation opens a fresh one.
    const forget = () => {
      if (openPromise === opening) openPromise = null;
    };
    db.onclose = forget;
    db.onversionchange = () => {
      forget();
      db.close();
    };
    return db;
  });
  openPromise = opening;
  opening.catch(() => {
    if (openPromise === opening) openPromise = null;
  });
  return opening;
}

function runRequest<T>(
  storeName: string,
  mode: IDBTransactionMode,
  failureText: string,
  makeRequest: (store: IDBObjectStore) => IDBRequest,
): Promise<T> {
  return openOfflineDatabase().then(
    (db) =>
      new Promise<T>((resolve, reject) => {
        let request: IDBRequest;
        try {
          request = makeRequest(db.transaction(storeName, mode).objectStore(storeName));
        } catch (error) {
          // A connection closed under us: open afresh next time.
          if (error instanceof Error && error.name === 'InvalidStateError' && openPromise) openPromise = null;
          reject(error instanceof Error ? error : new Error(failureText));
          return;
        }
        request.onsuccess = () => resolve(request.result as T);
        request.onerror = () => reject(errorOf(request, failureText));
      }),
  );
}

function isNonEmptyBlob(value: unknown): value is Blob {
  return typeof Blob !== 'undefined' && value instanceof Blob && value.size > 0;
}

function entryOf(record: OfflineFileRecord): OfflineFileEntry {
  return { uri: URL.createObjectURL(record.blob), size: claimedLength(record), downloadedAt: record.downloadedAt };
}

// Puts a record and settles once its transaction has completed, not merely its request.
function putAndComplete(record: OfflineFileRecord): Promise<void> {
  return openOfflineDatabase().then(
    (db) =>
      new Promise<void>((resolve, reject) => {
        let transaction: IDBTransaction;
        let request: IDBRequest;
        try {
          transaction = db.transaction(FILES, 'readwrite');
          request = transaction.objectStore(FILES).put(record);
        } catch (error) {
          if (error instanceof Error && error.name === 'InvalidStateError' && openPromise) openPromise = null;
          reject(error instanceof Error ? error : new Error(OFFLINE_TEXTS.writeFile));
          return;
        }
        const fail = () => reject(errorOf(transaction.error ? transaction : request, OFFLINE_TEXTS.writeFile));
        transaction.oncomplete = () => resolve();
        transaction.onerror = fail;
        transaction.onabort = fail;
      }),
  );
}

function dropFile(key: string): Promise<void> {
  return runRequest<undefined>(FILES, 'readwrite', OFFLINE_TEXTS.deleteFile, (store) => store.delete(key)).then(
    () => undefined,
    () => undefined,
  );
}

/**
 * Stores a downloaded copy and keeps it only when it reads back whole from a new
 * transaction: a full disk may cut the stored file short while the write reports success.
 */
async function storeWholeCopy(record: OfflineFileRecord, received: number): Promise<void> {
  let failure: unknown = null;
  try {
    await putAndComplete(record);
    const stored = await runRequest<unknown>(FILES, 'readonly', OFFLINE_TEXTS.readFile, (store) => store.get(record.key));
    if ((await storedCopyState(stored, received)) === 'whole') return;
  } catch (error) {
    failure = error;
  }
  await dropFile(record.key);
  throw failure instanceof Error ? failure : new Error(OFFLINE_TEXTS.writeFile);
}

/** A stored record that is whole, or null; a copy found cut short is deleted so it can be saved again. */
async function wholeOrDropped(record: unknown): Promise<OfflineFileRecord | null> {
  if (!record || typeof record !== 'object') return null;
  const file = record as OfflineFileRecord;
  const state = await storedCopyState(file, claimedLength(file));
  if (state === 'whole') return file;
  if (state === 'short' && typeof file.key === 'string') await dropFile(file.key);
  return null;
}

// Fails at once when the engine says there is less room left than the file announces.
async function ensureRoomFor(announced: number): Promise<void> {
  if (!(announced > 0)) return;
  let estimate: { quota?: unknown; usage?: unknown } | null = null;
  try {
    const storage = typeof navigator === 'undefined' ? undefined : navigator.storage;
    estimate = storage && typeof storage.estimate === 'function' ? await storage.estimate() : null;
  } catch {
    return; // no estimate: the read-back still judges the stored copy
  }
  const quota = estimate?.quota;
  const usage = estimate?.usage;
  if (typeof quota !== 'number' || typeof usage !== 'number') return;
  if (quota - usage < announced) throw new Error(OFFLINE_TEXTS.writeFile);
}

// ---- operations -----------------------------------------------------------------

export async function getOfflineFile(
  userId: number,
  courseId: number,
  sessionId: number,
  resourceId: number,
): Promise<OfflineFileEntry | null> {
  const key = offlineFileKey(userId, courseId, sessionId, resourceId);
  const record = await runRequest<OfflineFileRecord | undefined>(FILES, 'readonly', OFFLINE_TEXTS.readFile, (store) =>
    store.get(key),
  );
  const whole = await wholeOrDropped(record);
  return whole ? entryOf(whole) : null;
}

export async function deleteOfflineFile(
  userId: number,
  courseId: number,
  sessionId: number,
  resourceId: number,
): Promise<void> {
  const key = offlineFileKey(userId, courseId, sessionId, resourceId);
  await runRequest(FILES, 'readwrite', OFFLINE_TEXTS.deleteFile, (store) => store.delete(key));
}

export async function saveOfflineSession(userId: number, courseId: number, session: SessionDetail): Promise<void> {
  const record: OfflineSessionRecord = { key: offlineSessionKey(userId, courseId, session.id), session };
  await runRequest(SESSIONS, 'readwrite', OFFLINE_TEXTS.writeSession, (store) => store.put(record));
}

export async function getOfflineSession(
  userId: number,
  courseId: number,
  sessionId: number,
): Promise<SessionDetail | null> {
  const key = offlineSessionKey(userId, courseId, sessionId);
  const record = await runRequest<OfflineSessionRecord | undefined>(
    SESSIONS,
    'readonly',
    OFFLINE_TEXTS.readSession,
    (store) => store.get(key),
  );
  return record && record.session ? record.session : null;
}

/**
 * Reads a download reply into one Blob, reporting the share received when the
 * reply announces its length, and 1 once the body is complete.
 */
export async function readBodyWithProgress(reply: Response, onProgress: ProgressListener): Promise<Blob> {
  const type = reply.headers.get('Content-Type') || 'application/octet-stream';
  const reader = reply.body && typeof reply.body.getReader === 'function' ? reply.body.getReader() : null;
  if (!reader) {
    const whole = await reply.blob();
    onProgress(1);
    return whole;
  }
  const announced = Number(reply.headers.get('Content-Length'));
  const length = Number.isFinite(announced) && announced > 0 ? announced : 0;
  const chunks: Uint8Array[] = [];
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (!value || value.byteLength === 0) continue;
    chunks.push(value);
    received += value.byteLength;
    if (length > 0) onProgress(Math.min(received / length, 1));
  }
  onProgress(1);
  return new Blob(chunks as BlobPart[], { type });
}

async function fetchWithProgress(url: string, accessToken: string | null, onProgress: ProgressListener): Promise<Blob> {
  const headers: Record<string, string> = {};
  if (accessToken) headers.Authorization = `Bearer ${accessToken}`;
  const reply = await fetch(url, { method: 'GET', headers, credentials: 'omit' });
  // A page or a JSON answer in place of the file is someone else's reply (a filter, a
  // captive portal, a sign-in page): it is never kept as the copy.
  if (!reply.ok || !isFileType(reply.headers)) throw new Error(OFFLINE_TEXTS.downloadFailed);
  await ensureRoomFor(Number(reply.headers.get('Content-Length')));
  return readBodyWithProgress(reply, onProgress);
}

async function runDownload(
  key: string,
  url: string,
  accessToken: string | null,
  onProgress: ProgressListener,
): Promise<OfflineFileEntry> {
  const blob = await fetchWithProgress(url, accessToken, onProgress);
  if (blob.size === 0) throw new Error(OFFLINE_TEXTS.emptyDownload);
  const record: OfflineFileRecord = { key, blob, size: blob.size, downloadedAt: Date.now() };
  await storeWholeCopy(record, blob.size);
  return entryOf(record);
}

export async function downloadOfflineFile(
  userId: number,
  courseId: number,
  sessionId: number,
  resource: Pick<SessionResource, 'id'>,
  url: string,
  accessToken: string | null,
  onProgress: ProgressListener,
): Promise<OfflineFileEntry> {
  const key = offlineFileKey(userId, courseId, sessionId, resource.id);
  const stored = await getOfflineFile(userId, courseId, sessionId, resource.id);
  if (stored) return stored;
  const running = inFlight.get(key);
  if (running) return running;
  const download = runDownload(key, url, accessToken, onProgress).finally(() => {
    if (inFlight.get(key) === download) inFlight.delete(key);
  });
  inFlight.set(key, download);
  return download;
}

export async function getDownloadedSessions(userId: number): Promise<DownloadedSession[]> {
  const records = await runRequest<OfflineFileRecord[]>(FILES, 'readonly', OFFLINE_TEXTS.readAllFiles, (store) =>
    store.getAll(),
  );
  const groups = new Map<string, DownloadedSession>();
  for (const record of Array.isArray(records) ? records : []) {
    if (!record || !isNonEmptyBlob(record.blob)) continue;
    const parsed = parseOfflineFileKey(record.key, userId);
    if (!parsed) continue;
    // Only whole copies are listed; one cut short is dropped so its session offers the save again.
    if (!(await wholeOrDropped(record))) continue;
    const groupKey = `${parsed.courseId}:${parsed.sessionId}`;
    const group = groups.get(groupKey);
    if (group) {
      group.fileCount += 1;
      continue;
    }
    // One read per file, one after another: a session record may be missing.
    const session = await getOfflineSession(userId, parsed.courseId, parsed.sessionId);
    if (!session) continue;
    groups.set(groupKey, {
      courseId: parsed.courseId,
      sessionId: parsed.sessionId,
      title: typeof session.title === 'string' ? session.title : '',
      fileCount: 1,
    });
  }
  return [...groups.values()];
}

/** Test hook: forgets the open connection and running downloads. */
export function resetOfflineMediaForTests(): void {
  openPromise = null;
  inFlight.clear();
}
