import fs from 'fs';
import path from 'path';

// Imports run one way: route → screen → hooks → services → storage. These checks read the
// source files themselves, so a new import that closes a circle fails here before it ever
// shows as a half-initialised module at run time.

const ROOT = path.resolve(__dirname, '..');
const SOURCE = /\.(ts|tsx)$/;
const NOT_SOURCE = /\.test\.(ts|tsx)$|\/__testing__\//;
const IMPORT = /(?:^|\n)\s*(?:import|export)\s[^;]*?from\s+'([^']+)'/g;

function sourceFiles(folder: string): string[] {
  return fs.readdirSync(path.join(ROOT, folder), { withFileTypes: true }).flatMap((entry) => {
    const relative = path.join(folder, entry.name);
    if (entry.isDirectory()) return sourceFiles(relative);
    return SOURCE.test(entry.name) && !NOT_SOURCE.test(relative) ? [relative] : [];
  });
}

// The app's own module an import names, as a path from the app's root without extension.
function resolveImport(from: string, specifier: string): string | null {
  let target: string;
  if (specifier.startsWith('@/')) target = specifier.slice(2);
  else if (specifier.startsWith('.')) target = path.join(path.dirname(from), specifier);
  else return null;
  for (const candidate of [target, path.join(target, 'index')]) {
    for (const extension of ['.ts', '.tsx']) {
      if (fs.existsSync(path.join(ROOT, candidate + extension))) return candidate;
    }
  }
  return target;
}

function importsOf(file: string): string[] {
  const text = fs.readFileSync(path.join(ROOT, file), 'utf8');
  return [...text.matchAll(IMPORT)].flatMap((match) => resolveImport(file, match[1]) ?? []);
}

function circles(folders: string[]): string[][] {
  const graph = new Map<string, string[]>();
  for (const file of folders.flatMap(sourceFiles)) graph.set(file.replace(SOURCE, ''), importsOf(file));
  const found: string[][] = [];
  const state = new Map<string, 'open' | 'done'>();
  const trail: string[] = [];
  const visit = (node: string) => {
    state.set(node, 'open');
    trail.push(node);
    for (const next of graph.get(node) ?? []) {
      if (state.get(next) === 'open') found.push([...trail.slice(trail.indexOf(next)), next]);
      else if (!state.has(next) && graph.has(next)) visit(next);
    }
    trail.pop();
    state.set(node, 'done');
  };
  for (const node of graph.keys()) if (!state.has(node)) visit(node);
  return found;
}

it('services, storage and the host bridge import each other without a circle', () => {
  expect(circles(['services', 'shell'])).toEqual([]);
});

it('the shared records of the sign-in area import nothing', () => {
  expect(importsOf('services/authRecords.ts')).toEqual([]);
});

it('shared components take nothing from a screen area', () => {
  const fromScreens = sourceFiles('components').flatMap((file) =>
    importsOf(file)
      .filter((target) => target.startsWith('screens/'))
      .map((target) => `${file} → ${target}`),
  );
  expect(fromScreens).toEqual([]);
});
