import { fireEvent, render, screen } from '@testing-library/react';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { ConfirmDialog, MessageDialog } from './Dialogs';

jest.mock('@/theme/audience', () => ({ isUserIranian: () => true }));

describe('ConfirmDialog', () => {
  it.each([
    ['انصراف', 'onCancel'],
    ['حذف', 'onConfirm'],
  ] as const)('"%s" calls only %s', (label, handler) => {
    const handlers = { onCancel: jest.fn(), onConfirm: jest.fn() };
    render(
      <ThemeProvider>
        <ConfirmDialog visible title="حذف فایل" message="مطمئن هستید؟" cancelLabel="انصراف" confirmLabel="حذف" {...handlers} />
      </ThemeProvider>,
    );
    expect(screen.getByTestId('confirm-dialog').textContent).toContain('مطمئن هستید؟');
    fireEvent.click(screen.getByRole('button', { name: label }));
    for (const [name, fn] of Object.entries(handlers)) expect(fn).toHaveBeenCalledTimes(name === handler ? 1 : 0);
  });
});

describe('MessageDialog', () => {
  it('shows a message with one button that closes it', () => {
    const onClose = jest.fn();
    render(
      <ThemeProvider>
        <MessageDialog message={{ title: 'خطا', text: 'ارسال نشد' }} onClose={onClose} />
      </ThemeProvider>,
    );
    expect(screen.getByRole('alert').textContent).toContain('ارسال نشد');
    fireEvent.click(screen.getByRole('button', { name: 'باشه' }));
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('shows nothing without a message', () => {
    render(
      <ThemeProvider>
        <MessageDialog message={null} onClose={jest.fn()} />
      </ThemeProvider>,
    );
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
