import { act, renderHook } from '@testing-library/react';

import { ORDER_TEXT } from './orderRules';
import { useInvoice } from './useInvoice';

// Inside the desktop host a refused or failed opening arrives as a plain string (for instance
// when the system's browser fails to start); it must be told, in the screen's own words.
it.each([
  ['a plain string from the host', 'the default handler Firefox failed to start (exit status 1)'],
  ['an error of the app', new Error('SHELL_OPENER_UNAVAILABLE')],
])('a failed invoice opening shows the message box (%s), a successful one shows none', async (_name, failure) => {
  const open = jest.fn().mockResolvedValueOnce(undefined).mockRejectedValueOnce(failure);
  const { result } = renderHook(() => useInvoice(open));

  await act(() => result.current.press(12));
  expect(result.current.message).toBeNull();

  await act(() => result.current.press(12));
  expect(result.current.message).toEqual({ title: ORDER_TEXT.invoiceTitle, text: ORDER_TEXT.invoiceFailed });
  expect(result.current.runningId).toBeNull();
  expect(open).toHaveBeenCalledTimes(2);
});
