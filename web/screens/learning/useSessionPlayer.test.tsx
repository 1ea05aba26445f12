import { act, renderHook, waitFor } from '@testing-library/react';
import { AxiosError, AxiosHeaders } from 'axios';

import type { SessionDetail } from '@/services/sessionRecords';
import { OFFLINE_TEXTS } from '@/services/offlineMedia';
import { rememberOfflineUri } from './offlineUris';
import { SESSION_TEXTS, useSessionPlayer } from './useSessionPlayer';

const mockAudio = { track: null as { uri: string; title: string } | null, closeAudio: jest.fn() };
jest.mock('@/providers/AudioProvider', () => ({ useAudio: () => mockAudio }));

const mockCourses = { getSession: jest.fn(), recordSessionResourceView: jest.fn() };
jest.mock('@/services/courses', () => ({
  getSession: (...args: unknown[]) => mockCourses.getSession(...args),
  recordSessionResourceView: (...args: unknown[]) => mockCourses.recordSessionResourceView(...args),
}));

const mockStore = {
  getOfflineFile: jest.fn(),
  getOfflineSession: jest.fn(),
  saveOfflineSession: jest.fn(),
  downloadOfflineFile: jest.fn(),
  deleteOfflineFile: jest.fn(),
};
jest.mock('@/services/offlineMedia', () => ({
  OFFLINE_TEXTS: jest.requireActual('@/services/offlineMedia').OFFLINE_TEXTS,
  getOfflineFile: (...args: unknown[]) => mockStore.getOfflineFile(...args),
  getOfflineSession: (...args: unknown[]) => mockStore.getOfflineSession(...args),
  saveOfflineSession: (...args: unknown[]) => mockStore.saveOfflineSession(...args),
  downloadOfflineFile: (...args: unknown[]) => mockStore.downloadOfflineFile(...args),
  deleteOfflineFile: (...args: unknown[]) => mockStore.deleteOfflineFile(...args),
}));

const USER = { id: 7, name: 'x', phone: '0912', has_password: true } as never;
const SESSION: SessionDetail = {
  id: 3,
  title: 'جلسه',
  resources: [
    { id: 11, title: 'a', resource_type: 'audio', order: 1, accessible: true, is_available: true, file_url: 'http://cdn.test/a.mp3' },
    { id: 12, title: 'b', resource_type: 'audio', order: 2, accessible: true, is_available: true, file_url: 'http://cdn.test/b.mp3' },
  ],
};

function networkError() {
  return new AxiosError('Network Error', 'ERR_NETWORK', { headers: new AxiosHeaders() });
}

function httpError(status: number, detail: string) {
  const config = { headers: new AxiosHeaders() };
  return new AxiosError('failed', 'ERR_BAD_RESPONSE', config, null, {
    status,
    statusText: '',
    data: { detail },
    headers: {},
    config,
  });
}

let revoked: string[];

beforeEach(() => {
  jest.clearAllMocks();
  mockAudio.track = null;
  revoked = [];
  URL.revokeObjectURL = jest.fn((uri: string) => revoked.push(uri));
  mockCourses.getSession.mockResolvedValue(SESSION);
  mockStore.getOfflineFile.mockResolvedValue(null);
  mockStore.getOfflineSession.mockResolvedValue(null);
  mockStore.saveOfflineSession.mockResolvedValue(undefined);
  mockStore.deleteOfflineFile.mockResolvedValue(undefined);
});

describe('loading', () => {
  it('shows the stored session when the backend cannot be reached, but an HTTP error even with one', async () => {
    mockCourses.getSession.mockRejectedValueOnce(networkError());
    mockStore.getOfflineSession.mockResolvedValue({ ...SESSION, title: 'stored' });
    const offline = renderHook(() => useSessionPlayer(USER, 5, 3));
    await waitFor(() => expect(offline.result.current.session?.title).toBe('stored'));
    expect(mockStore.saveOfflineSession).not.toHaveBeenCalled();

    mockCourses.getSession.mockRejectedValueOnce(httpError(403, 'دسترسی ندارید'));
    const refused = renderHook(() => useSessionPlayer(USER, 5, 3));
    await waitFor(() => expect(refused.result.current.loadError).toBe('دسترسی ندارید'));
    expect(refused.result.current.session).toBeNull();
  });

  it('asks nothing without a user', async () => {
    const { result } = renderHook(() => useSessionPlayer(null, 5, 3));
    await act(async () => {});
    expect(mockCourses.getSession).not.toHaveBeenCalled();
    expect(result.current.session).toBeNull();
  });
});

it('keeps a late download of one resource out of another resource’s view', async () => {
  let finish: (entry: unknown) => void = () => {};
  mockStore.downloadOfflineFile.mockReturnValue(new Promise((resolve) => (finish = resolve)));
  const { result } = renderHook(() => useSessionPlayer(USER, 5, 3));
  await waitFor(() => expect(result.current.current?.id).toBe(11));
  await waitFor(() => expect(result.current.lookupPending).toBe(false));

  let download: Promise<void> = Promise.resolve();
  act(() => {
    download = result.current.downloadForOffline();
  });
  act(() => result.current.selectResource(12));
  await waitFor(() => expect(result.current.lookupPending).toBe(false));
  await act(async () => {
    finish({ uri: 'blob:a', size: 3, downloadedAt: 1 });
    await download;
  });
  expect(result.current.current?.id).toBe(12);
  expect(result.current.storedEntry).toBeNull();
  expect(result.current.playableSource).toBe('http://cdn.test/b.mp3');
  expect(revoked).toContain('blob:a');
  // Cross-origin file: no token and no profile request.
  expect(mockStore.downloadOfflineFile.mock.calls[0][5]).toBeNull();
});

it.each([
  ['a store that cannot be opened, even after its rebuild', new Error(OFFLINE_TEXTS.open)],
  ['a store that cannot be written', new Error(OFFLINE_TEXTS.writeFile)],
  ['a failed file request', new TypeError('Failed to fetch')],
])('shows the one download failure sentence for %s', async (_name, failure) => {
  mockStore.downloadOfflineFile.mockRejectedValue(failure);
  const { result } = renderHook(() => useSessionPlayer(USER, 5, 3));
  await waitFor(() => expect(result.current.offlineAddress).toBe('http://cdn.test/a.mp3'));
  await act(async () => {
    await result.current.downloadForOffline();
  });
  expect(result.current.offlineError).toBe(SESSION_TEXTS.downloadFailed);
  expect(SESSION_TEXTS.downloadFailed).toBe('دانلود انجام نشد؛ اتصال اینترنت و فضای دستگاه را بررسی کنید.');
});

it('closes the audio bar playing any stored address of the deleted file', async () => {
  mockStore.getOfflineFile.mockResolvedValue({ uri: 'blob:second', size: 3, downloadedAt: 1 });
  rememberOfflineUri('blob:first', '7:5:3:11');
  mockAudio.track = { uri: 'blob:first', title: 'a' };
  const { result } = renderHook(() => useSessionPlayer(USER, 5, 3));
  await waitFor(() => expect(result.current.storedEntry?.uri).toBe('blob:second'));

  await act(async () => {
    await result.current.deleteStored(11, '7:5:3:11', 'blob:second');
  });
  expect(mockAudio.closeAudio).toHaveBeenCalledTimes(1);
  expect(mockStore.deleteOfflineFile).toHaveBeenCalledWith(7, 5, 3, 11);
  expect(result.current.storedEntry).toBeNull();
  expect(revoked).toEqual(expect.arrayContaining(['blob:first', 'blob:second']));
});
