import { act, renderHook } from '@testing-library/react';

import { SIGN_OUT_FAILED_TEXT, useSignOutFlow } from './useSignOutFlow';

const mockReplace = jest.fn();
const mockSignOut = jest.fn();
jest.mock('expo-router', () => ({ useRouter: () => ({ replace: mockReplace, push: jest.fn() }) }));
jest.mock('@/providers/AuthProvider', () => ({ useAuth: () => ({ signOut: mockSignOut }) }));

let confirmAnswer = true;
beforeEach(() => {
  mockReplace.mockClear();
  mockSignOut.mockReset();
  confirmAnswer = true;
  jest.spyOn(window, 'confirm').mockImplementation(() => confirmAnswer);
  jest.spyOn(window, 'alert').mockImplementation(() => undefined);
});

it('signs out once when pressed twice quickly, both confirmed', async () => {
  let finish: () => void = () => undefined;
  mockSignOut.mockImplementation(() => new Promise<void>((resolve) => (finish = resolve)));
  const { result } = renderHook(() => useSignOutFlow());
  let first: Promise<void> = Promise.resolve();
  await act(async () => {
    first = result.current();
    void result.current();
  });
  expect(mockSignOut).toHaveBeenCalledTimes(1);
  await act(async () => {
    finish();
    await first;
  });
  expect(mockReplace).toHaveBeenCalledWith('/auth/sign-in');
  expect(window.alert).not.toHaveBeenCalled();
});

it('leaves everything as it was when the question is declined', async () => {
  confirmAnswer = false;
  const { result } = renderHook(() => useSignOutFlow());
  await act(() => result.current());
  expect(mockSignOut).not.toHaveBeenCalled();
  expect(mockReplace).not.toHaveBeenCalled();
});

it('ends on the sign-in screen and reports a sign-out whose storage step failed', async () => {
  mockSignOut.mockRejectedValue(new Error('storage'));
  const { result } = renderHook(() => useSignOutFlow());
  await act(() => result.current());
  expect(mockReplace).toHaveBeenCalledWith('/auth/sign-in');
  expect(window.alert).toHaveBeenCalledWith(SIGN_OUT_FAILED_TEXT);
});
