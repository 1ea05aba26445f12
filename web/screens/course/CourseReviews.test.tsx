import { act, fireEvent, render, screen } from '@testing-library/react';
import { getDocumentAsync } from 'expo-document-picker';

import { getCourseReviews, submitCourseReview } from '@/services/courses';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { CourseReviews } from './CourseReviews';

jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));
jest.mock('expo-router', () => ({ useRouter: () => ({ push: jest.fn() }) }));
jest.mock('expo-document-picker', () => ({ getDocumentAsync: jest.fn() }));
jest.mock('@/providers/AuthProvider', () => ({ useAuth: () => ({ user: { id: 4 } }) }));
jest.mock('@/services/courses', () => ({
  getCourseReviews: jest.fn(),
  getInPersonCourseReviews: jest.fn(),
  submitCourseReview: jest.fn(),
  submitInPersonCourseReview: jest.fn(),
}));

const pick = jest.mocked(getDocumentAsync);
const picked = (name: string, size?: number) =>
  ({ canceled: false, assets: [{ uri: `blob:${name}`, name, mimeType: 'image/png', size }] }) as never;

async function choose(result: never) {
  pick.mockResolvedValueOnce(result);
  await act(async () => {
    fireEvent.click(screen.getByTestId('review-file'));
  });
}

it('keeps the earlier file when a pick is cancelled or too large, and sends it with the trimmed comment', async () => {
  jest.mocked(getCourseReviews).mockResolvedValue([{ id: 1, rating: 7, comment: 'خوب' }] as never);
  jest.mocked(submitCourseReview).mockResolvedValue(undefined);
  render(
    <ThemeProvider>
      <CourseReviews courseId={4} inPerson={false} />
    </ThemeProvider>,
  );
  expect((await screen.findByTestId('review-1-stars')).textContent).toContain('★★★★★');

  await choose(picked('a.png', 5242880));
  expect(screen.getByTestId('review-file').textContent).toContain('a.png');
  await choose(picked('b.png', 5242881));
  expect(screen.getByTestId('review-message').textContent).toContain('حجم فایل نمیتواند بیشتر از ۵ مگابایت باشد.');
  expect(screen.getByTestId('review-file').textContent).toContain('a.png');
  await choose({ canceled: true, assets: null } as never);
  expect(screen.getByTestId('review-file').textContent).toContain('a.png');

  fireEvent.click(screen.getByTestId('review-star-2'));
  fireEvent.change(screen.getByLabelText('نظر خود را بنویسید'), { target: { value: '  متن  ' } });
  await act(async () => {
    fireEvent.click(screen.getByTestId('review-send'));
  });
  expect(submitCourseReview).toHaveBeenCalledWith(4, 2, 'متن', expect.objectContaining({ name: 'a.png', size: 5242880 }));
  expect(getCourseReviews).toHaveBeenCalledTimes(2);
  expect(screen.getByTestId('review-file').textContent).toContain('افزودن فایل (حداکثر ۵ مگابایت)');
});
