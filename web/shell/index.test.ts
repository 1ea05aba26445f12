/**
 * @jest-environment-options {"url": "http://app.localhost/"}
 */
import {
  getShellPaymentReturnUrl,
  isShellRuntime,
  openExternalUrl,
  openPaymentUrl,
  shellDrawsInSoftware,
} from '@/shell';

type ShellGlobals = { __SHELL_INTERNALS__?: unknown; __SHELL__?: unknown; __SHELL_DRAWING__?: unknown };

// The host's bridge object always carries its callback registry; `invoke` is optional here.
function enterShell(invoke?: jest.Mock) {
  (window as unknown as ShellGlobals).__SHELL_INTERNALS__ = { transformCallback: jest.fn(), ...(invoke ? { invoke } : {}) };
}

afterEach(() => {
  delete (window as unknown as ShellGlobals).__SHELL_INTERNALS__;
  delete (window as unknown as ShellGlobals).__SHELL__;
  delete (window as unknown as ShellGlobals).__SHELL_DRAWING__;
  jest.restoreAllMocks();
});

describe('isShellRuntime', () => {
  it('recognises the bridge object, not a page element or a bare name', () => {
    const element = document.createElement('div');
    element.id = '__SHELL_INTERNALS__';
    document.body.append(element);
    const form = document.createElement('form');
    form.setAttribute('name', '__SHELL_INTERNALS__');
    document.body.append(form);
    try {
      expect(isShellRuntime()).toBe(false);
      const globals = window as unknown as ShellGlobals;
      for (const standIn of [{}, { invoke: 'x' }, element, null, 'bridge']) {
        globals.__SHELL_INTERNALS__ = standIn;
        expect(isShellRuntime()).toBe(false);
      }
      globals.__SHELL_INTERNALS__ = { invoke: async () => null };
      expect(isShellRuntime()).toBe(true);
    } finally {
      element.remove();
      form.remove();
    }
  });
});

describe('shellDrawsInSoftware', () => {
  it('is true only for the host bridge with the value "software"', () => {
    const globals = window as unknown as ShellGlobals;
    globals.__SHELL_DRAWING__ = 'software';
    expect(shellDrawsInSoftware()).toBe(false);
    enterShell();
    expect(shellDrawsInSoftware()).toBe(true);
    for (const other of ['accelerated', 'SOFTWARE', true, 1, null]) {
      globals.__SHELL_DRAWING__ = other;
      expect(shellDrawsInSoftware()).toBe(false);
    }
    delete globals.__SHELL_DRAWING__;
    expect(shellDrawsInSoftware()).toBe(false);
  });
});

describe('getShellPaymentReturnUrl', () => {
  it('adds the page origin inside the host, then the members in order', () => {
    enterShell();
    expect(window.location.origin).toBe('http://app.localhost');
    expect(isShellRuntime()).toBe(true);
    expect(getShellPaymentReturnUrl()).toBe(
      'http://127.0.0.1:8787/payments/shell-return/?app_return_url=http%3A%2F%2Fapp.localhost%2F',
    );
    expect(getShellPaymentReturnUrl({ shop_draft_id: 12 })).toBe(
      'http://127.0.0.1:8787/payments/shell-return/?app_return_url=http%3A%2F%2Fapp.localhost%2F&shop_draft_id=12',
    );
  });

  it('leaves app_return_url out in a browser and lets a member overwrite it', () => {
    expect(isShellRuntime()).toBe(false);
    expect(getShellPaymentReturnUrl()).toBe('http://127.0.0.1:8787/payments/shell-return/');
    enterShell();
    expect(getShellPaymentReturnUrl({ app_return_url: 'a b' })).toBe(
      'http://127.0.0.1:8787/payments/shell-return/?app_return_url=a+b',
    );
  });
});

describe('openExternalUrl and openPaymentUrl', () => {
  it('opens through the host command inside the host', async () => {
    const invoke = jest.fn().mockResolvedValue(undefined);
    enterShell(invoke);
    await openExternalUrl('mailto:support@example.com');
    expect(invoke).toHaveBeenCalledWith('plugin:opener|open_url', { url: 'mailto:support@example.com' });
  });

  it('prefers the global script API and reports a missing command', async () => {
    const core = jest.fn().mockResolvedValue(undefined);
    enterShell();
    await expect(openExternalUrl('https://example.com/')).rejects.toThrow('SHELL_OPENER_UNAVAILABLE');
    (window as unknown as ShellGlobals).__SHELL__ = { core: { invoke: core } };
    await openExternalUrl('https://example.com/');
    expect(core).toHaveBeenCalledWith('plugin:opener|open_url', { url: 'https://example.com/' });
  });

  it('passes the host refusal to the caller', async () => {
    enterShell(jest.fn().mockRejectedValue('Not allowed to open url https://x/'));
    await expect(openExternalUrl('https://x/')).rejects.toBe('Not allowed to open url https://x/');
  });

  it('opens a new context without opener in a browser', async () => {
    const open = jest.spyOn(window, 'open').mockReturnValue(null);
    await openExternalUrl('/media/cert.pdf');
    expect(open).toHaveBeenCalledWith(`${window.location.origin}/media/cert.pdf`, '_blank', 'noopener');
    await openPaymentUrl('https://gateway.example/pay/1');
    expect(open).toHaveBeenLastCalledWith('https://gateway.example/pay/1', '_blank', 'noopener');
  });

  it.each([
    ['javascript:alert(1)', openExternalUrl],
    ['file:///etc/passwd', openExternalUrl],
    ['quorvane://payment-result', openExternalUrl],
    ['mailto:a@b.c', openPaymentUrl],
    ['javascript:alert(1)', openPaymentUrl],
  ])('refuses %s', async (url, open) => {
    const invoke = jest.fn().mockResolvedValue(undefined);
    const windowOpen = jest.spyOn(window, 'open').mockReturnValue(null);
    await expect(open(url)).rejects.toThrow('UNSUPPORTED_URL');
    enterShell(invoke);
    await expect(open(url)).rejects.toThrow('UNSUPPORTED_URL');
    expect(invoke).not.toHaveBeenCalled();
    expect(windowOpen).not.toHaveBeenCalled();
  });
});
