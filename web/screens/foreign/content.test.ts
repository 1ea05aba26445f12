import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  FOREIGN_BANNERS,
  FOREIGN_BLOG,
  FOREIGN_CATEGORIES,
  FOREIGN_COURSES,
  FOREIGN_SESSION_RESOURCE_ASSETS,
  lessonAddress,
  type ImageAssetRecord,
} from './content';
import { FOREIGN_MEDIA_URL } from './mediaHost';

const ASSETS_DIR = join(__dirname, '..', '..', 'assets');

// Width and height from the file's own header (PNG, JPEG, WebP).
function pictureSize(bytes: Buffer): { width: number; height: number } {
  if (bytes.subarray(1, 4).toString('latin1') === 'PNG') {
    return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
  }
  if (bytes.readUInt16BE(0) === 0xffd8) {
    let at = 2;
    while (at < bytes.length) {
      const marker = bytes.readUInt16BE(at);
      const length = bytes.readUInt16BE(at + 2);
      if (marker >= 0xffc0 && marker <= 0xffcf && ![0xffc4, 0xffc8, 0xffcc].includes(marker)) {
        return { width: bytes.readUInt16BE(at + 7), height: bytes.readUInt16BE(at + 5) };
      }
      at += 2 + length;
    }
    throw new Error('JPEG without a frame header');
  }
  if (bytes.subarray(0, 4).toString('latin1') === 'RIFF' && bytes.subarray(8, 12).toString('latin1') === 'WEBP') {
    const chunk = bytes.subarray(12, 16).toString('latin1');
    if (chunk === 'VP8X') return { width: bytes.readUIntLE(24, 3) + 1, height: bytes.readUIntLE(27, 3) + 1 };
    if (chunk === 'VP8 ') return { width: bytes.readUInt16LE(26) & 0x3fff, height: bytes.readUInt16LE(28) & 0x3fff };
    if (chunk === 'VP8L') {
      const bits = bytes.readUInt32LE(21);
      return { width: (bits & 0x3fff) + 1, height: ((bits >> 14) & 0x3fff) + 1 };
    }
  }
  throw new Error('unknown picture format');
}

// Under the test runner a required picture names its file; keep the part below assets/.
function fileOf(image: ImageAssetRecord): string {
  const at = image.uri.lastIndexOf('assets/');
  return join(ASSETS_DIR, image.uri.slice(at + 'assets/'.length));
}

describe('built-in English content', () => {
  it('has one resource entry per lesson and no other', () => {
    const addresses = FOREIGN_COURSES.flatMap((course) =>
      course.sections.flatMap((section) => section.sessions.map((lesson) => lessonAddress(course.id, lesson.id))),
    );
    expect(addresses.sort()).toEqual(Object.keys(FOREIGN_SESSION_RESOURCE_ASSETS).sort());
    expect(addresses).toHaveLength(4);
  });

  const idLists: [string, string[]][] = [
    ['banners', FOREIGN_BANNERS.map((banner) => banner.id)],
    ['categories', FOREIGN_CATEGORIES.map((category) => category.id)],
    ['category names', FOREIGN_CATEGORIES.map((category) => category.name)],
    ['courses', FOREIGN_COURSES.map((course) => course.id)],
    ...FOREIGN_COURSES.map((course): [string, string[]] => [
      `sections of ${course.id}`,
      course.sections.map((section) => section.id),
    ]),
    ...FOREIGN_COURSES.map((course): [string, string[]] => [
      `lessons of ${course.id}`,
      course.sections.flatMap((section) => section.sessions.map((lesson) => lesson.id)),
    ]),
  ];
  it.each(idLists)('keeps the ids of %s unique', (_name, ids) => {
    expect(new Set(ids).size).toBe(ids.length);
  });

  it('gives every course a category of the category table', () => {
    const names = new Set(FOREIGN_CATEGORIES.map((category) => category.name));
    for (const course of FOREIGN_COURSES) expect(names).toContain(course.category);
  });

  it('puts every lesson file under its own course on the media host', () => {
    for (const [address, resources] of Object.entries(FOREIGN_SESSION_RESOURCE_ASSETS)) {
      const courseId = address.split('__')[0];
      for (const member of Object.values(resources)) {
        expect(member).toEqual(expect.stringMatching(new RegExp(`^${FOREIGN_MEDIA_URL}/car/${courseId}/[^/]+$`)));
      }
    }
  });

  const pictures: [string, ImageAssetRecord, string][] = [
    ...FOREIGN_BANNERS.map((banner): [string, ImageAssetRecord, string] => [`banner ${banner.id}`, banner.image, banner.id === 'ecu' ? 'jpg' : 'webp']),
    ...FOREIGN_COURSES.map((course): [string, ImageAssetRecord, string] => [`course ${course.id}`, course.image, 'jpg']),
    ['the blog article', FOREIGN_BLOG.image, 'png'],
  ];
  it.each(pictures)('states the real pixel size of the picture of %s', (_name, image, extension) => {
    expect(fileOf(image).endsWith(`.${extension}`)).toBe(true);
    expect(pictureSize(readFileSync(fileOf(image)))).toEqual({ width: image.width, height: image.height });
  });

  it('names the blog picture with spaces and commas', () => {
    expect(fileOf(FOREIGN_BLOG.image)).toMatch(/\/images\/[^/]*, [^/]*\.png$/);
  });
});
