import { Asset } from 'expo-asset';

export type ImageAssetRecord = { uri: string; width: number; height: number };

// What the bundler hands back for a required picture: an id in its asset registry, or,
// under some tools, an object that already names the file.
function servedPath(module: unknown): string {
  if (typeof module === 'string') return module;
  if (module && typeof module === 'object') {
    const record = module as { uri?: unknown; testUri?: unknown };
    if (typeof record.uri === 'string') return record.uri;
    if (typeof record.testUri === 'string') return record.testUri;
  }
  if (typeof module === 'number') {
    try {
      return Asset.fromModule(module).uri;
    } catch {
      return '';
    }
  }
  return '';
}

/** A built-in picture with its real pixel size (the generator script fixes both). */
export function imageAsset(module: unknown, width: number, height: number): ImageAssetRecord {
  return { uri: servedPath(module), width, height };
}
