// A small in-memory stand-in for the parts of IndexedDB the offline store uses:
// one database, object stores with an in-line "key" path, get/put/delete/getAll.

type Handler = (() => void) | null;

class FakeRequest<T = unknown> {
  result: T | undefined = undefined;
  error: Error | null = null;
  onsuccess: Handler = null;
  onerror: Handler = null;
  onupgradeneeded: Handler = null;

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
  open?: boolean;
  put?: boolean;
}

export class FakeIndexedDb {
  readonly stores = new Map<string, Map<string, unknown>>();
  opens = 0;
  failures: FakeFailures = {};
  private connections: FakeDatabase[] = [];

  open(): FakeRequest<FakeDatabase> {
    this.opens += 1;
    const request = new FakeRequest<FakeDatabase>();
    if (this.failures.open) {
      request.fail(null);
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
    return {
      objectStore: () => ({
        get(key: string) {
          const request = new FakeRequest();
          request.succeed(records.get(key));
          return request;
        },
        getAll() {
          const request = new FakeRequest();
          request.succeed([...records.keys()].sort().map((key) => records.get(key)));
          return request;
        },
        put(record: { key: string }) {
          const request = new FakeRequest();
          if (failures.put) request.fail(null);
          else {
            records.set(record.key, record);
            request.succeed(record.key);
          }
          return request;
        },
        delete(key: string) {
          const request = new FakeRequest();
          records.delete(key);
          request.succeed(undefined);
          return request;
        },
      }),
    };
  }
}

export function installFakeIndexedDb(): FakeIndexedDb {
  const fake = new FakeIndexedDb();
  (globalThis as { indexedDB?: unknown }).indexedDB = fake;
  return fake;
}
