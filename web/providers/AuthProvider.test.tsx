import { act, render, renderHook, waitFor } from '@testing-library/react';
import axios, { AxiosError, type AxiosAdapter, type AxiosResponse, type InternalAxiosRequestConfig } from 'axios';
import type { ReactNode } from 'react';

import { AuthProvider, useAuth, type AuthContextValue } from '@/providers/AuthProvider';
import { api } from '@/services/api';

const mockReplace = jest.fn();
jest.mock('expo-router', () => ({ router: { replace: (...args: unknown[]) => mockReplace(...args) } }));

type Reply = { status: number; data?: unknown };
let profileReply: () => Reply | Promise<Reply>;
const requests: string[] = [];

const adapter: AxiosAdapter = async (config) => {
  requests.push(`${config.method?.toUpperCase()} ${config.url}`);
  const url = String(config.url);
  const { status, data } = url.endsWith('/auth/profile/')
    ? await profileReply()
    : url.endsWith('/auth/token/')
      ? { status: 200, data: { access: 'acc-b', refresh: 'ref-b', user: userB } }
      : { status: 200, data: { detail: 'ok' } };
  const response: AxiosResponse = { status, statusText: '', data, headers: {}, config, request: {} };
  if (status >= 200 && status < 300) return response;
  throw new AxiosError('failed', AxiosError.ERR_BAD_REQUEST, config as InternalAxiosRequestConfig, {}, response);
};

const saved = { api: api.defaults.adapter, axios: axios.defaults.adapter };
beforeAll(() => {
  api.defaults.adapter = adapter;
  axios.defaults.adapter = adapter;
});
afterAll(() => {
  api.defaults.adapter = saved.api;
  axios.defaults.adapter = saved.axios;
});

const cached = { id: 7, name: 'سارا', phone: '09121111111', has_password: true };
const userB = { id: 8, name: 'رضا', phone: '09122222222', has_password: true };

beforeEach(() => {
  localStorage.clear();
  requests.length = 0;
  mockReplace.mockClear();
  profileReply = () => ({ status: 200, data: { ...cached, name: 'سارا محمدی' } });
});

function signedIn() {
  localStorage.setItem('quorvane.access', 'acc');
  localStorage.setItem('quorvane.refresh', 'ref');
  localStorage.setItem('quorvane.user', JSON.stringify(cached));
}

const wrapper = ({ children }: { children: ReactNode }) => <AuthProvider>{children}</AuthProvider>;

function renderAuth() {
  return renderHook(() => useAuth(), { wrapper });
}

describe('start-up load', () => {
  it('sends nothing without a token and drops a stale cached user', async () => {
    localStorage.setItem('quorvane.user', JSON.stringify(cached));
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.user).toBeNull();
    expect(requests).toEqual([]);
    expect(localStorage.getItem('quorvane.user')).toBeNull();
  });

  it('shows the cached user before the profile arrives, then the profile', async () => {
    signedIn();
    let release: (reply: Reply) => void = () => undefined;
    profileReply = () => new Promise((resolve) => (release = resolve));
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.user).toEqual(cached));
    expect(result.current.loading).toBe(true);
    await act(async () => release({ status: 200, data: { ...cached, name: 'تازه' } }));
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.user?.name).toBe('تازه');
    expect(JSON.parse(localStorage.getItem('quorvane.user')!).name).toBe('تازه');
  });

  it('keeps the tokens but no user when the backend is unreachable and nothing is cached', async () => {
    signedIn();
    localStorage.removeItem('quorvane.user');
    profileReply = () => Promise.reject(new AxiosError('Network Error', AxiosError.ERR_NETWORK));
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.user).toBeNull();
    expect(localStorage.getItem('quorvane.access')).toBe('acc');
  });
});

describe('validateSession', () => {
  it.each([
    [403, false, true],
    [401, false, true],
    [500, true, false],
  ])('answered %i yields %p and signs out: %p', async (status, expected, signsOut) => {
    signedIn();
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.loading).toBe(false));
    // A 401 here finds its refresh refused as well.
    profileReply = () => ({ status, data: {} });
    let outcome: boolean | undefined;
    await act(async () => {
      outcome = await result.current.validateSession();
    });
    expect(outcome).toBe(expected);
    expect(result.current.user === null).toBe(signsOut);
    expect(localStorage.getItem('quorvane.access') === null).toBe(signsOut);
    if (signsOut) expect(mockReplace).toHaveBeenCalledWith('/auth/sign-in');
    else expect(mockReplace).not.toHaveBeenCalled();
  });

  it('a profile answered 200 with a proxy page keeps the user as it was, like a failed check', async () => {
    signedIn();
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.loading).toBe(false));
    const before = result.current.user;
    profileReply = () => ({ status: 200, data: '<html>proxy error</html>' });
    let outcome: boolean | undefined;
    await act(async () => {
      outcome = await result.current.validateSession();
    });
    expect(outcome).toBe(true);
    expect(result.current.user).toBe(before);
    expect(JSON.parse(localStorage.getItem('quorvane.user')!)).toEqual(before);
    expect(mockReplace).not.toHaveBeenCalled();
  });

  it('does not bring a user back when sign-out happens while a check is in flight', async () => {
    signedIn();
    localStorage.setItem('theme-mode', 'dark');
    localStorage.setItem('quorvane.installation-id', 'install-1');
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.loading).toBe(false));

    let release: (reply: Reply) => void = () => undefined;
    profileReply = () => new Promise((resolve) => (release = resolve));
    let check: Promise<boolean> = Promise.resolve(true);
    act(() => {
      check = result.current.validateSession();
    });
    await act(async () => {
      await result.current.signOut();
    });
    await act(async () => {
      release({ status: 200, data: cached });
      await check;
    });

    expect(result.current.user).toBeNull();
    expect(localStorage.getItem('quorvane.user')).toBeNull();
    expect(localStorage.getItem('quorvane.access')).toBeNull();
    expect(localStorage.getItem('quorvane.refresh')).toBeNull();
    expect(localStorage.getItem('theme-mode')).toBe('dark');
    expect(localStorage.getItem('quorvane.installation-id')).toBe('install-1');
    expect(requests).toContain('POST /auth/logout/');
    expect(mockReplace).not.toHaveBeenCalled();
  });
});

describe('a check of the previous account', () => {
  it.each([
    ['a 401', { status: 401, data: {} }],
    ['its profile', { status: 200, data: cached }],
  ])('ending after another user signed in (%s) leaves that user signed in', async (_name, late) => {
    signedIn();
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.loading).toBe(false));
    let release: (reply: Reply) => void = () => undefined;
    profileReply = () => new Promise((resolve) => (release = resolve));
    let check: Promise<boolean> = Promise.resolve(true);
    act(() => {
      check = result.current.validateSession();
    });
    await act(async () => {
      await result.current.signOut();
      await result.current.signInWithPassword({ phone: userB.phone, password: 'x' });
    });
    await act(async () => {
      release(late as Reply);
      await check;
    });
    expect(result.current.user).toEqual(userB);
    expect(localStorage.getItem('quorvane.access')).toBe('acc-b');
    expect(mockReplace).not.toHaveBeenCalled();
  });
});

describe('periodic checks', () => {
  beforeEach(() => jest.useFakeTimers());
  afterEach(() => jest.useRealTimers());

  function setVisibility(state: 'visible' | 'hidden') {
    Object.defineProperty(document, 'visibilityState', { value: state, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }

  it('checks every minute and on activation, keyed on the user id alone', async () => {
    signedIn();
    const { result } = renderAuth();
    await act(async () => {
      await jest.advanceTimersByTimeAsync(10);
    });
    expect(result.current.loading).toBe(false);
    const profiles = () => requests.filter((entry) => entry.endsWith('/auth/profile/')).length;
    const afterStart = profiles();

    // A check in between stores a fresh record; the minute timer must not restart.
    await act(async () => {
      await jest.advanceTimersByTimeAsync(30_000);
      await result.current.validateSession();
    });
    await act(async () => {
      await jest.advanceTimersByTimeAsync(30_000);
    });
    expect(profiles()).toBe(afterStart + 2);

    await act(async () => {
      setVisibility('hidden');
      setVisibility('visible');
      await jest.advanceTimersByTimeAsync(10);
    });
    expect(profiles()).toBe(afterStart + 3);

    await act(async () => {
      await result.current.signOut();
    });
    await act(async () => {
      setVisibility('hidden');
      setVisibility('visible');
      await jest.advanceTimersByTimeAsync(120_000);
    });
    expect(profiles()).toBe(afterStart + 3);
  });
});

it('refuses to work outside the provider', () => {
  const spy = jest.spyOn(console, 'error').mockImplementation(() => undefined);
  function Orphan() {
    useAuth();
    return null;
  }
  expect(() => render(<Orphan />)).toThrow('useAuth must be used inside AuthProvider');
  spy.mockRestore();
});

export type { AuthContextValue };

describe('sign-out whose storage step fails', () => {
  it('still drops the user in memory and lets the failure reach the caller', async () => {
    signedIn();
    const { result } = renderAuth();
    await waitFor(() => expect(result.current.user).not.toBeNull());
    const spy = jest.spyOn(Storage.prototype, 'removeItem').mockImplementation(() => {
      throw new Error('storage');
    });
    let outcome: unknown = null;
    try {
      await act(async () => {
        outcome = await result.current.signOut().catch((error: Error) => error.message);
      });
    } finally {
      spy.mockRestore();
    }
    expect(outcome).toBe('storage');
    expect(result.current.user).toBeNull();
  });
});
