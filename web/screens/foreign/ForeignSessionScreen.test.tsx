import { act, fireEvent, render, screen } from '@testing-library/react';
import type { ReactNode } from 'react';
import { SafeAreaProvider } from 'react-native-safe-area-context';
import { AudioProvider } from '@/providers/AudioProvider';
import { ThemeProvider } from '@/theme/ThemeProvider';
import { ForeignSessionScreen } from './ForeignSessionScreen';
import type { ResolvedAddresses } from './resolveResources';

jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));
jest.mock('@/components/PdfViewer', () => ({ PdfViewer: () => null }));

const mockReplace = jest.fn();
jest.mock('expo-router', () => ({ useRouter: () => ({ push: jest.fn(), replace: mockReplace }) }));

// Each resolving run waits until the test settles it.
const mockRuns: { resources: object; settle: (addresses: ResolvedAddresses) => void }[] = [];
jest.mock('./resolveResources', () => ({
  resolveLessonResources: (resources: object) =>
    new Promise((settle) => mockRuns.push({ resources, settle })),
}));

function Providers({ children }: { children: ReactNode }) {
  return (
    <ThemeProvider>
      <SafeAreaProvider initialMetrics={{ frame: { x: 0, y: 0, width: 800, height: 600 }, insets: { top: 0, left: 0, right: 0, bottom: 0 } }}>
        <AudioProvider useSystemFont>{children}</AudioProvider>
      </SafeAreaProvider>
    </ThemeProvider>
  );
}

const BOSCH = 'ecu-diagnostics__diagnostic-software-from-bosch';
const MULTIPLEX = 'multiplex-networks__multiplex-systems-explained';

beforeEach(() => {
  mockRuns.length = 0;
  mockReplace.mockClear();
});

it('drops a resolving run that ends after the page moved to another lesson', async () => {
  const view = render(<ForeignSessionScreen id={BOSCH} />, { wrapper: Providers });
  view.rerender(<ForeignSessionScreen id={MULTIPLEX} />);
  expect(mockRuns).toHaveLength(2);
  await act(async () => mockRuns[1].settle({ audio: 'https://media.example/a.mp3' }));
  expect(screen.getByRole('button', { name: 'Play audio explanation' })).toBeTruthy();
  await act(async () => mockRuns[0].settle({ image: 'https://media.example/c.jpg', pdf: 'https://media.example/h.pdf' }));
  expect(screen.getByRole('button', { name: 'Play audio explanation' })).toBeTruthy();
  expect(screen.queryByText('Preparing lesson resource...')).toBeNull();
});

it('closes the image viewer when another chip is chosen', async () => {
  render(<ForeignSessionScreen id={BOSCH} />, { wrapper: Providers });
  expect(screen.getByText('Preparing lesson resource...')).toBeTruthy();
  await act(async () => mockRuns[0].settle({ image: 'https://media.example/c.jpg', pdf: 'https://media.example/h.pdf' }));
  fireEvent.click(screen.getByRole('button', { name: 'Open reference image' }));
  expect(screen.getByText('Pinch or zoom the reference image')).toBeTruthy();
  fireEvent.click(screen.getByRole('tab', { name: /PDF handout/ }));
  expect(screen.queryByText('Pinch or zoom the reference image')).toBeNull();
  expect(screen.getByRole('button', { name: /Fullscreen/ })).toBeTruthy();
});

it('redirects an address without resources once, from an effect, and draws nothing', () => {
  const view = render(<ForeignSessionScreen id="ecu-diagnostics__beginner-01__more" />, { wrapper: Providers });
  expect(mockReplace).toHaveBeenCalledTimes(1);
  expect(mockReplace).toHaveBeenCalledWith('/(foreign)/courses');
  expect(mockRuns).toHaveLength(0);
  expect(view.container.textContent).toBe('');
});
