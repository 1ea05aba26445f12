import * as ImagePicker from 'expo-image-picker';
import { pickCarPartPhoto } from './CourseRequestScreen';

jest.mock('expo-image-picker', () => ({ launchImageLibraryAsync: jest.fn() }));
jest.mock('@expo/vector-icons', () => ({ Ionicons: () => null }));

const launch = ImagePicker.launchImageLibraryAsync as jest.Mock;

describe('pickCarPartPhoto', () => {
  it('asks for one image at full quality', async () => {
    launch.mockResolvedValue({ canceled: true, assets: null });
    await pickCarPartPhoto();
    expect(launch).toHaveBeenCalledWith({ mediaTypes: ['images'], allowsMultipleSelection: false, quality: 1 });
  });

  it.each([
    ['a named pick', { canceled: false, assets: [{ uri: 'blob:1', fileName: 'sensor.png' }] }, { uri: 'blob:1', name: 'sensor.png' }],
    ['a pick without a name', { canceled: false, assets: [{ uri: 'blob:2', fileName: null }] }, { uri: 'blob:2', name: 'car-part.jpg' }],
    ['a cancelled pick', { canceled: true, assets: null }, null],
    ['a pick without assets', { canceled: false, assets: [] }, null],
  ])('gives the photo of %s', async (_case, result, photo) => {
    launch.mockResolvedValue(result);
    await expect(pickCarPartPhoto()).resolves.toEqual(photo);
  });
});
