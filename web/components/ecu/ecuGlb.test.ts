// The shipped model file must keep the structure the viewer and the file table rely on.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const file = readFileSync(join(__dirname, '..', '..', 'assets', 'ecu.glb'));

type Accessor = { bufferView: number; componentType: number; count: number; type: string; min?: number[]; max?: number[] };
type Gltf = {
  asset: { version: string; generator: string };
  extensionsUsed?: unknown;
  extensionsRequired?: unknown;
  scene: number;
  scenes: { name: string; nodes: number[] }[];
  nodes: { name: string; children?: number[]; mesh?: number; extras?: Record<string, string>; [key: string]: unknown }[];
  meshes: { primitives: { mode?: number; attributes: Record<string, number>; indices: number; material: number }[] }[];
  materials: { name: string; pbrMetallicRoughness: { baseColorFactor: number[]; metallicFactor: number; roughnessFactor: number }; [key: string]: unknown }[];
  accessors: Accessor[];
  bufferViews: { buffer: number; byteOffset?: number; byteLength: number }[];
  buffers: { byteLength: number }[];
  images?: unknown;
  textures?: unknown;
  samplers?: unknown;
};

const jsonLength = file.readUInt32LE(12);
const gltf = JSON.parse(file.subarray(20, 20 + jsonLength).toString('utf8')) as Gltf;
const binStart = 20 + jsonLength + 8;

const GROUPS = [
  { name: 'Housing', materials: ['Cast aluminum', 'Machined edges', 'Connector polymer'],
    vertices: 9068, triangles: 3516, y: [-0.38, 0.363], z: [-2.615, 1.925] },
  { name: 'Lid', materials: ['Brushed aluminum lid', 'Cast aluminum', 'Machined edges', 'Sealing gasket',
    'Connector polymer', 'GREEN', 'Solder'], vertices: 4872, triangles: 1736, y: [0.357, 0.623], z: [-1.925, 1.925] },
  { name: 'CircuitBoard', materials: ['PCB solder mask', 'Gold plated contacts', 'Connector polymer', 'PCB traces',
    'IC packages', 'Solder', 'Ceramic components', 'Cast aluminum', 'Machined edges'],
    vertices: 22000, triangles: 11608, y: [-0.04, 0.431], z: [-1.615, 1.615] },
  { name: 'Connectors', materials: ['Connector polymer', 'IC packages', 'Sealing gasket', 'Gold plated contacts', 'GREEN'],
    vertices: 4008, triangles: 2400, y: [-0.355, 0.537], z: [1.545, 2.68] },
  { name: 'LidScrews', materials: ['Machined edges', 'Connector polymer'],
    vertices: 752, triangles: 464, y: [0.558, 0.634], z: [-1.548, 1.548] },
];

const MATERIALS: [string, string, number, number][] = [
  ['Cast aluminum', '#C4CBD0', 0.88, 0.32],
  ['Machined edges', '#9FA9AE', 0.95, 0.21],
  ['Connector polymer', '#16191B', 0.05, 0.3],
  ['Brushed aluminum lid', '#CBD0D2', 0.94, 0.27],
  ['Sealing gasket', '#252A28', 0.1, 0.7],
  ['GREEN', '#7EF002', 0.15, 0.32],
  ['Solder', '#A6AFB7', 0.88, 0.24],
  ['PCB solder mask', '#0C5437', 0.3, 0.48],
  ['Gold plated contacts', '#D2AE51', 0.93, 0.22],
  ['PCB traces', '#338258', 0.48, 0.36],
  ['IC packages', '#161719', 0.12, 0.58],
  ['Ceramic components', '#B2A078', 0.1, 0.58],
];
const greenName = gltf.materials[5]?.name;
const materialName = (name: string) => (name === 'GREEN' ? greenName : name);

function linearToSrgbByte(value: number): number {
  const s = value <= 0.0031308 ? value * 12.92 : 1.055 * value ** (1 / 2.4) - 0.055;
  return Math.round(s * 255);
}

function floats(accessor: Accessor): Float32Array {
  const view = gltf.bufferViews[accessor.bufferView];
  const width = accessor.type === 'VEC3' ? 3 : 2;
  const copy = file.subarray(binStart + (view.byteOffset ?? 0), binStart + (view.byteOffset ?? 0) + accessor.count * width * 4);
  return new Float32Array(new Uint8Array(copy).buffer);
}

describe('ecu.glb', () => {
  it('is a binary glTF 2.0 file with a JSON chunk and one binary buffer of the fixed lengths', () => {
    expect(file.length).toBe(1_566_696);
    expect(file.subarray(0, 4).toString('ascii')).toBe('glTF');
    expect(file.readUInt32LE(4)).toBe(2);
    expect(file.readUInt32LE(8)).toBe(1_566_696);
    expect(jsonLength).toBe(27_580);
    expect(file.subarray(16, 20).toString('ascii')).toBe('JSON');
    expect(file.readUInt32LE(20 + jsonLength)).toBe(1_539_088);
    expect(file.subarray(24 + jsonLength, 28 + jsonLength).toString('latin1')).toBe('BIN\0');
    expect(gltf.buffers).toEqual([{ byteLength: 1_539_088 }]);
    expect(gltf.asset).toEqual({ version: '2.0', generator: 'THREE.GLTFExporter' });
  });

  it('needs no extension or decoder and carries no pictures', () => {
    expect(gltf.extensionsUsed).toBeUndefined();
    expect(gltf.extensionsRequired).toBeUndefined();
    expect(gltf.images).toBeUndefined();
    expect(gltf.textures).toBeUndefined();
    expect(gltf.samplers).toBeUndefined();
    expect(file.subarray(20, 20 + jsonLength).toString('utf8')).not.toMatch(/"extensions"/);
  });

  it('has one scene whose root holds the five groups in order, each with its material meshes', () => {
    expect(gltf.scenes).toHaveLength(1);
    expect(gltf.scene).toBe(0);
    expect(gltf.scenes[0].name).toBe('AuxScene');
    expect(gltf.scenes[0].nodes).toHaveLength(1);
    const root = gltf.nodes[gltf.scenes[0].nodes[0]];
    expect(root.extras).toEqual({
      asset: 'Generic automotive electronic control unit',
      parts: 'Cast aluminum housing, removable lid, PCB, ICs, capacitors, dual multipin connectors',
      units: 'centimeters (illustrative scale)',
    });
    expect(root.children!.map((i) => gltf.nodes[i].name)).toEqual(GROUPS.map((g) => g.name));
    for (const [g, index] of root.children!.entries()) {
      const names = gltf.nodes[index].children!.map((i) => gltf.nodes[i].name);
      expect(names).toEqual(GROUPS[g].materials.map((m) => `${GROUPS[g].name}_${materialName(m)}`));
    }
    expect(gltf.nodes).toHaveLength(32);
    for (const node of gltf.nodes) {
      for (const key of ['translation', 'rotation', 'scale', 'matrix']) expect(node[key]).toBeUndefined();
    }
  });

  it('has 26 single-primitive meshes and 104 accessors and views, with the counts and extents per group', () => {
    expect(gltf.meshes).toHaveLength(26);
    expect(gltf.accessors).toHaveLength(104);
    expect(gltf.bufferViews).toHaveLength(104);
    const root = gltf.nodes[0];
    let xMin = Infinity;
    let xMax = -Infinity;
    for (const [g, groupIndex] of root.children!.entries()) {
      let vertices = 0;
      let triangles = 0;
      const extent = { y: [Infinity, -Infinity], z: [Infinity, -Infinity] };
      for (const [m, nodeIndex] of gltf.nodes[groupIndex].children!.entries()) {
        const mesh = gltf.meshes[gltf.nodes[nodeIndex].mesh!];
        expect(mesh.primitives).toHaveLength(1);
        const [primitive] = mesh.primitives;
        expect(primitive.mode ?? 4).toBe(4);
        expect(Object.keys(primitive.attributes).sort()).toEqual(['NORMAL', 'POSITION', 'TEXCOORD_0']);
        expect(gltf.materials[primitive.material].name).toBe(materialName(GROUPS[g].materials[m]));
        const position = gltf.accessors[primitive.attributes.POSITION];
        expect([position.componentType, position.type]).toEqual([5126, 'VEC3']);
        const normal = gltf.accessors[primitive.attributes.NORMAL];
        expect([normal.componentType, normal.type, normal.count]).toEqual([5126, 'VEC3', position.count]);
        const uv = gltf.accessors[primitive.attributes.TEXCOORD_0];
        expect([uv.componentType, uv.type, uv.count]).toEqual([5126, 'VEC2', position.count]);
        const indices = gltf.accessors[primitive.indices];
        expect([indices.componentType, indices.type]).toEqual([5125, 'SCALAR']);
        vertices += position.count;
        triangles += indices.count / 3;
        const data = floats(position);
        for (let i = 0; i < data.length; i += 3) {
          xMin = Math.min(xMin, data[i]);
          xMax = Math.max(xMax, data[i]);
          extent.y = [Math.min(extent.y[0], data[i + 1]), Math.max(extent.y[1], data[i + 1])];
          extent.z = [Math.min(extent.z[0], data[i + 2]), Math.max(extent.z[1], data[i + 2])];
        }
      }
      expect({ name: GROUPS[g].name, vertices, triangles }).toEqual({
        name: GROUPS[g].name, vertices: GROUPS[g].vertices, triangles: GROUPS[g].triangles,
      });
      for (const axis of ['y', 'z'] as const) {
        for (const end of [0, 1]) expect(Math.abs(extent[axis][end] - GROUPS[g][axis][end])).toBeLessThan(1e-3);
      }
    }
    expect(Math.abs(xMin + 2.655)).toBeLessThan(1e-3);
    expect(Math.abs(xMax - 2.655)).toBeLessThan(1e-3);
  });

  it('has the twelve opaque, single-sided, untextured materials in order', () => {
    expect(gltf.materials).toHaveLength(12);
    gltf.materials.forEach((material, i) => {
      const [name, hex, metallic, roughness] = MATERIALS[i];
      expect(material.name).toBe(materialName(name));
      const [r, g, b, a] = material.pbrMetallicRoughness.baseColorFactor;
      const srgb = `#${[r, g, b].map((c) => linearToSrgbByte(c).toString(16).padStart(2, '0')).join('')}`.toUpperCase();
      expect({ name, srgb, a, metallic: material.pbrMetallicRoughness.metallicFactor, roughness: material.pbrMetallicRoughness.roughnessFactor })
        .toEqual({ name, srgb: hex, a: 1, metallic, roughness });
      expect(material.doubleSided ?? false).toBe(false);
      expect(material.alphaMode ?? 'OPAQUE').toBe('OPAQUE');
      expect(Object.keys(material.pbrMetallicRoughness).sort()).toEqual(['baseColorFactor', 'metallicFactor', 'roughnessFactor']);
    });
  });
});
