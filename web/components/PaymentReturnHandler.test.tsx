import { render } from '@testing-library/react';

import { PaymentReturnHandler } from '@/components/PaymentReturnHandler';

const mockReplace = jest.fn();
jest.mock('expo-router', () => ({
  router: { replace: (...args: unknown[]) => mockReplace(...args) },
  useRootNavigationState: () => ({ key: 'root' }),
}));

type ShellGlobals = { __SHELL_INTERNALS__?: unknown };

afterEach(() => {
  delete (window as unknown as ShellGlobals).__SHELL_INTERNALS__;
  window.history.replaceState(null, '', '/');
  mockReplace.mockClear();
});

it('opens the paid course inside the host and clears the query from the address bar', () => {
  (window as unknown as ShellGlobals).__SHELL_INTERNALS__ = { invoke: async () => null };
  window.history.replaceState(null, '', '/?qv_course_id=5&payment_status=failed');
  render(<PaymentReturnHandler />);
  expect(mockReplace).toHaveBeenCalledWith({ pathname: '/course/[id]', params: { id: '5', payment_status: 'failed' } });
  expect(window.location.search).toBe('');
  expect(window.location.pathname).toBe('/');
});

it('ignores a return-looking address in a browser', () => {
  window.history.replaceState(null, '', '/?qv_course_id=5&payment_status=success');
  render(<PaymentReturnHandler />);
  expect(mockReplace).not.toHaveBeenCalled();
  expect(window.location.search).toBe('?qv_course_id=5&payment_status=success');
});
