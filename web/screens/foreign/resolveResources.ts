import { Asset } from 'expo-asset';
import type { ForeignLessonResources, ImageAssetRecord } from './content';
import { offeredKinds, type ResourceKind } from './foreignRules';

export type ResolvedAddresses = Partial<Record<ResourceKind, string>>;

export type ImageLoader = (image: ImageAssetRecord) => Promise<string>;

// A built-in picture goes through the platform's asset loader, which gives a local address
// when it has one.
const loadBuiltInImage: ImageLoader = async (image) => {
  const asset = Asset.fromURI(image.uri);
  await asset.downloadAsync();
  return asset.localUri || image.uri;
};

/**
 * Every offered kind's address: a text is its own address, a picture is loaded first. A
 * picture that cannot be loaded leaves its kind without an address.
 */
export async function resolveLessonResources(
  resources: ForeignLessonResources,
  loadImage: ImageLoader = loadBuiltInImage,
): Promise<ResolvedAddresses> {
  const kinds = offeredKinds(resources);
  const entries = await Promise.all(
    kinds.map(async (kind): Promise<[ResourceKind, string]> => {
      const member = resources[kind];
      if (typeof member === 'string') return [kind, member];
      if (!member || typeof member.uri !== 'string') return [kind, ''];
      try {
        return [kind, await loadImage(member)];
      } catch {
        return [kind, ''];
      }
    }),
  );
  const resolved: ResolvedAddresses = {};
  for (const [kind, address] of entries) if (address) resolved[kind] = address;
  return resolved;
}
