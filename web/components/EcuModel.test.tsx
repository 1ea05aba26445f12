import { render, screen, waitFor } from '@testing-library/react';
import { Text } from 'react-native';

import { ThemeProvider } from '@/theme/ThemeProvider';
import { EcuModel } from './EcuModel';

jest.mock('@/theme/audience', () => ({ isUserIranian: () => true }));
jest.mock('@/hooks/usePlaybackActive', () => ({ usePlaybackActive: () => true }));

let mockWebGl = true;
jest.mock('./ecu/webGl', () => ({ canCreateWebGlContext: () => mockWebGl }));

const mockLoadCanvas = jest.fn();
let mockCanvasFails = false;
jest.mock('./ecu/loadEcuModelCanvas', () => ({
  loadEcuModelCanvas: () => {
    mockLoadCanvas();
    const { createElement } = require('react');
    const native = require('react-native');
    return Promise.resolve({
      default: function FakeCanvas() {
        if (mockCanvasFails) throw new Error('model file missing');
        return createElement(native.Text, null, 'canvas');
      },
    });
  },
}));

function renderModel() {
  render(
    <ThemeProvider>
      <EcuModel />
      <Text>rest of the screen</Text>
    </ThemeProvider>,
  );
}

afterEach(() => jest.restoreAllMocks());

// React.lazy keeps what it loaded once, so the test without WebGL runs first.
describe('EcuModel', () => {
  it('leaves the screen usable without WebGL and never loads the 3D chunk', async () => {
    mockWebGl = false;
    renderModel();
    await waitFor(() => expect(screen.getByText('rest of the screen')).toBeTruthy());
    expect(screen.getByRole('img', { name: 'مدل سهبعدی ECU' })).toBeTruthy();
    expect(screen.queryByText('canvas')).toBeNull();
    expect(mockLoadCanvas).not.toHaveBeenCalled();
  });

  it('draws the canvas when WebGL is there', async () => {
    mockWebGl = true;
    mockCanvasFails = false;
    renderModel();
    expect(await screen.findByText('canvas', undefined, { timeout: 10_000 })).toBeTruthy();
    expect(mockLoadCanvas).toHaveBeenCalled();
  }, 15_000);

  it('drops only the model when it fails to load', async () => {
    mockWebGl = true;
    mockCanvasFails = true;
    jest.spyOn(console, 'warn').mockImplementation(() => {});
    jest.spyOn(console, 'error').mockImplementation(() => {});
    renderModel();
    await waitFor(() => expect(console.warn).toHaveBeenCalled());
    expect(screen.getByText('rest of the screen')).toBeTruthy();
    expect(screen.getByRole('img', { name: 'مدل سهبعدی ECU' })).toBeTruthy();
    expect(screen.queryByText('canvas')).toBeNull();
  });
});
