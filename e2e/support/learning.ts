// Helpers for the learning specs: the sample backend's learner account and the
// offline store of the page.
import type { BrowserContext, Page } from '@playwright/test';

import { getRequests, signInThroughApi, type LoggedRequest } from './backend';

export const LEARNER_PHONE = '09124444444';
export const LEARNER_ID = 900;

export async function signInLearner(context: BrowserContext): Promise<void> {
  const tokens = await signInThroughApi(LEARNER_PHONE);
  await context.addInitScript((t) => {
    localStorage.setItem('quorvane.access', t.access);
    localStorage.setItem('quorvane.refresh', t.refresh);
    localStorage.setItem('quorvane.user', JSON.stringify(t.user));
  }, tokens);
}

export async function requestsTo(method: string, path: string | RegExp): Promise<LoggedRequest[]> {
  return getRequests({ method, path });
}

/** Puts one downloaded file and its session record into the page's offline store. */
export async function seedOfflineSession(
  page: Page,
  record: { userId: number; courseId: number; sessionId: number; resourceId: number; title: string },
): Promise<void> {
  await page.evaluate(
    ({ userId, courseId, sessionId, resourceId, title }) =>
      new Promise<void>((resolve, reject) => {
        const open = indexedDB.open('quorvane-offline-media', 1);
        open.onupgradeneeded = () => {
          for (const name of ['files', 'sessions']) {
            if (!open.result.objectStoreNames.contains(name)) open.result.createObjectStore(name, { keyPath: 'key' });
          }
        };
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          const tx = db.transaction(['files', 'sessions'], 'readwrite');
          const blob = new Blob([new Uint8Array([1, 2, 3, 4])], { type: 'video/webm' });
          tx.objectStore('files').put({
            key: `${userId}:${courseId}:${sessionId}:${resourceId}`,
            blob,
            size: blob.size,
            downloadedAt: Date.now(),
          });
          tx.objectStore('sessions').put({
            key: `${userId}:${courseId}:${sessionId}`,
            session: { id: sessionId, title, resources: [] },
          });
          tx.oncomplete = () => {
            db.close();
            resolve();
          };
          tx.onerror = () => reject(tx.error);
        };
      }),
    record,
  );
}

/** The keys of the files in the page's offline store (none when the store was never made). */
export async function offlineFileKeys(page: Page): Promise<string[]> {
  return page.evaluate(
    () =>
      new Promise<string[]>((resolve, reject) => {
        const open = indexedDB.open('quorvane-offline-media', 1);
        open.onupgradeneeded = () => open.transaction?.abort();
        open.onerror = () => resolve([]);
        open.onsuccess = () => {
          const db = open.result;
          if (!db.objectStoreNames.contains('files')) {
            db.close();
            resolve([]);
            return;
          }
          const keys = db.transaction('files').objectStore('files').getAllKeys();
          keys.onsuccess = () => {
            db.close();
            resolve(keys.result.map(String));
          };
          keys.onerror = () => reject(keys.error);
        };
      }),
  );
}
