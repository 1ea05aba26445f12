// A small in-memory stand-in for the parts of IndexedDB the offline store uses:
// one database, object stores with an in-line "key" path, get/put/delete/getAll,
// transaction completion and deleting the database.

type Handler = (() => void) | null;

class FakeRequest<T = unknown> {
  result: T | undefined = undefined;
  error: Error | null = null;
  onsuccess: Handler = null;
  onerror: Handler = null;
  onupgradeneeded: Handler = null;
  onblocked: Handler = null;

  succeed(value: T): void {
    setTimeout(() => {
      this.result = value;
      this.onsuccess?.();
    }, 0);
  }

  fail(error: Error | null): void {
    setTimeout(() => {
      this.error = error;
      this.onerror?.();
    }, 0);
  }
}

export interface FakeFailures {
  /** Every open fails. */
  open?: boolean;
  /** Opens fail with an UnknownError until the database is deleted (damaged files). */
  damaged?: boolean;
  /** Opens fail with a VersionError (the stored database is of another version). */
  version?: boolean;
  put?: boolean;
  /** A put reports success but keeps only this many bytes of the blob (a full disk). */
  keepBytes?: number;
}

function named(name: string, message: string): Error {
  const error = new Error(message);
  error.name = name;
  return error;
}

export class FakeIndexedDb {
  readonly stores = new Map<string, Map<string, unknown>>();
  opens = 0;
  deletes = 0;
  failures: FakeFailures = {};
  private connections: FakeDatabase[] = [];

  open(): FakeRequest<FakeDatabase> {
    this.opens += 1;
    const request = new FakeRequest<FakeDatabase>();
    if (this.failures.open) {
      request.fail(null);
      return request;
    }
    if (this.failures.damaged || this.failures.version) {
      request.fail(
        this.failures.version
          ? named('VersionError', 'The requested version is less than the existing version.')
          : named('UnknownError', 'Unable to open database file on disk'),
      );
      return request;
    }
    const db = new FakeDatabase(this);
    this.connections.push(db);
    setTimeout(() => {
      request.result = db;
      if (this.stores.size === 0) request.onupgradeneeded?.();
      request.onsuccess?.();
    }, 0);
    return request;
  }

  deleteDatabase(): FakeRequest<undefined> {
    this.deletes += 1;
    const request = new FakeRequest<undefined>();
    this.stores.clear();
    this.failures.damaged = false;
    request.succeed(undefined);
    return request;
  }

  /** Closes every connection as the browser does when storage is cleared. */
  closeAll(): void {
    for (const db of this.connections) db.closedByBrowser();
    this.connections = [];
  }
}

class FakeDatabase {
  onclose: Handler = null;
  onversionchange: Handler = null;
  closed = false;

  constructor(private readonly factory: FakeIndexedDb) {}

  get objectStoreNames() {
    return { contains: (name: string) => this.factory.stores.has(name) };
  }

  createObjectStore(name: string): void {
    this.factory.stores.set(name, new Map());
  }

  close(): void {
    this.closed = true;
  }

  closedByBrowser(): void {
    this.closed = true;
    this.onclose?.();
  }

  transaction(name: string) {
    if (this.closed) {
      const error = new Error('The database connection is closing.');
      error.name = 'InvalidStateError';
      throw error;
    }
    const records = this.factory.stores.get(name);
    if (!records) throw new Error(`No store ${name}`);
    const failures = this.factory.failures;
    // The transaction completes after its one request succeeds, or errors with it.
    const transaction = {
      error: null as Error | null,
      oncomplete: null as Handler,
      onerror: null as Handler,
      onabort: null as Handler,
      objectStore: () => store,
    };
    const settle = (request: FakeRequest, failed: boolean, error: Error | null = null) => {
      if (failed) request.fail(error);
      setTimeout(() => {
        if (failed) {
          transaction.error = error;
          transaction.onerror?.();
          transaction.onabort?.();
        } else transaction.oncomplete?.();
      }, 1);
    };
    const store = {
      get(key: string) {
        const request = new FakeRequest();
        request.succeed(records.get(key));
        settle(request, false);
        return request;
      },
      getAll() {
        const request = new FakeRequest();
        request.succeed([...records.keys()].sort().map((key) => records.get(key)));
        settle(request, false);
        return request;
      },
      put(record: { key: string; blob?: unknown }) {
        const request = new FakeRequest();
        if (failures.put) {
          settle(request, true);
          return request;
        }
        const kept =
          failures.keepBytes !== undefined && record.blob instanceof Blob
            ? { ...record, blob: new ShortBlob(record.blob, failures.keepBytes) }
            : record;
        records.set(record.key, kept);
        request.succeed(record.key);
        settle(request, false);
        return request;
      },
      delete(key: string) {
        const request = new FakeRequest();
        records.delete(key);
        request.succeed(undefined);
        settle(request, false);
        return request;
      },
    };
    return transaction;
  }
}

/**
 * A stored blob whose record claims the whole length while only `kept` bytes can be read,
 * as the web engine's store returns a file the disk cut short.
 */
export class ShortBlob extends Blob {
  constructor(
    private readonly whole: Blob,
    private readonly kept: number,
  ) {
    super([]);
  }

  override get size(): number {
    return this.whole.size;
  }

  override slice(start?: number, end?: number): Blob {
    const from = Math.min(start ?? 0, this.kept);
    const to = Math.min(end ?? this.whole.size, this.kept);
    return this.whole.slice(from, Math.max(from, to));
  }
}

export function installFakeIndexedDb(): FakeIndexedDb {
  const fake = new FakeIndexedDb();
  (globalThis as { indexedDB?: unknown }).indexedDB = fake;
  return fake;
}
