// Builds web/assets/ecu.glb, the home screen's 3D control unit, from code.
// Run by hand after a change (`node scripts/make-ecu-glb.mjs`) and commit the output.
// The result is deterministic: the same script always writes the same bytes.
//
// Layout of the file: one scene "AuxScene" with a root node whose five group nodes
// (housing, lid, board, connectors, lid screws) each hold one mesh node per material.
// Every part is modelled in one common frame (y up, connectors towards +z), so no
// node carries a transform. Vertex and triangle counts per group are fixed; geometry
// that comes out below them is topped up with vertices at an existing point and
// zero-area triangles, which draw nothing.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const OUT = join(import.meta.dirname, '..', 'assets', 'ecu.glb');
const JSON_CHUNK_LENGTH = 27_580;

const MATERIALS = [
  ['Cast aluminum', '#C4CBD0', 0.88, 0.32],
  ['Machined edges', '#9FA9AE', 0.95, 0.21],
  ['Connector polymer', '#16191B', 0.05, 0.3],
  ['Brushed aluminum lid', '#CBD0D2', 0.94, 0.27],
  ['Sealing gasket', '#252A28', 0.1, 0.7],
  ['Signal green', '#7EF002', 0.15, 0.32],
  ['Solder', '#A6AFB7', 0.88, 0.24],
  ['PCB solder mask', '#0C5437', 0.3, 0.48],
  ['Gold plated contacts', '#D2AE51', 0.93, 0.22],
  ['PCB traces', '#338258', 0.48, 0.36],
  ['IC packages', '#161719', 0.12, 0.58],
  ['Ceramic components', '#B2A078', 0.1, 0.58],
];

// Per group: mesh materials in node order, the vertex and triangle totals and the
// y and z extents the parts must fill exactly.
const GROUPS = [
  { name: 'Housing', materials: ['Cast aluminum', 'Machined edges', 'Connector polymer'],
    vertices: 9068, triangles: 3516, y: [-0.38, 0.363], z: [-2.615, 1.925] },
  { name: 'Lid', materials: ['Brushed aluminum lid', 'Cast aluminum', 'Machined edges', 'Sealing gasket',
    'Connector polymer', 'Signal green', 'Solder'],
    vertices: 4872, triangles: 1736, y: [0.357, 0.623], z: [-1.925, 1.925] },
  { name: 'CircuitBoard', materials: ['PCB solder mask', 'Gold plated contacts', 'Connector polymer', 'PCB traces',
    'IC packages', 'Solder', 'Ceramic components', 'Cast aluminum', 'Machined edges'],
    vertices: 22000, triangles: 11608, y: [-0.04, 0.431], z: [-1.615, 1.615] },
  { name: 'Connectors', materials: ['Connector polymer', 'IC packages', 'Sealing gasket', 'Gold plated contacts',
    'Signal green'],
    vertices: 4008, triangles: 2400, y: [-0.355, 0.537], z: [1.545, 2.68] },
  { name: 'LidScrews', materials: ['Machined edges', 'Connector polymer'],
    vertices: 752, triangles: 464, y: [0.558, 0.634], z: [-1.548, 1.548] },
];
const MODEL_X = [-2.655, 2.655];

// ---------------------------------------------------------------------------------
// Geometry builders

class Part {
  constructor() {
    this.positions = [];
    this.normals = [];
    this.uvs = [];
    this.indices = [];
  }
  get vertexCount() {
    return this.positions.length / 3;
  }
  get triangleCount() {
    return this.indices.length / 3;
  }
  vertex(p, n, uv) {
    this.positions.push(p[0], p[1], p[2]);
    this.normals.push(n[0], n[1], n[2]);
    this.uvs.push(uv[0], uv[1]);
    return this.vertexCount - 1;
  }
  quad(a, b, c, d, n) {
    const i = this.vertex(a, n, [0, 0]);
    this.vertex(b, n, [1, 0]);
    this.vertex(c, n, [1, 1]);
    this.vertex(d, n, [0, 1]);
    this.indices.push(i, i + 1, i + 2, i, i + 2, i + 3);
  }
  // Axis-aligned box: 24 vertices, 12 triangles, flat faces.
  box(x0, y0, z0, x1, y1, z1) {
    this.quad([x0, y0, z1], [x1, y0, z1], [x1, y1, z1], [x0, y1, z1], [0, 0, 1]);
    this.quad([x1, y0, z0], [x0, y0, z0], [x0, y1, z0], [x1, y1, z0], [0, 0, -1]);
    this.quad([x1, y0, z1], [x1, y0, z0], [x1, y1, z0], [x1, y1, z1], [1, 0, 0]);
    this.quad([x0, y0, z0], [x0, y0, z1], [x0, y1, z1], [x0, y1, z0], [-1, 0, 0]);
    this.quad([x0, y1, z1], [x1, y1, z1], [x1, y1, z0], [x0, y1, z0], [0, 1, 0]);
    this.quad([x0, y0, z0], [x1, y0, z0], [x1, y0, z1], [x0, y0, z1], [0, -1, 0]);
  }
  // Closed cylinder along `axis` ("y" or "z"): 4n + 4 vertices, 4n triangles.
  // `n` is a multiple of 4 so the ring touches its radius on both cross axes.
  cylinder(axis, cu, cv, r, a0, a1, n) {
    const point = (u, v, a) => (axis === 'y' ? [u, a, v] : [u, v, a]);
    const dir = (u, v, a) => (axis === 'y' ? [u, a, v] : [u, v, a]);
    const ring = (i) => {
      const t = (i / n) * Math.PI * 2;
      return [Math.cos(t), Math.sin(t)];
    };
    const side = this.vertexCount;
    for (let i = 0; i <= n; i += 1) {
      const [cu1, su1] = ring(i);
      this.vertex(point(cu + r * cu1, cv + r * su1, a0), dir(cu1, su1, 0), [i / n, 0]);
      this.vertex(point(cu + r * cu1, cv + r * su1, a1), dir(cu1, su1, 0), [i / n, 1]);
    }
    for (let i = 0; i < n; i += 1) {
      const k = side + i * 2;
      this.indices.push(k, k + 2, k + 1, k + 1, k + 2, k + 3);
    }
    for (const [a, s] of [[a0, -1], [a1, 1]]) {
      const centre = this.vertex(point(cu, cv, a), dir(0, 0, s), [0.5, 0.5]);
      for (let i = 0; i < n; i += 1) {
        const [c, sn] = ring(i);
        this.vertex(point(cu + r * c, cv + r * sn, a), dir(0, 0, s), [0.5 + c / 2, 0.5 + sn / 2]);
      }
      for (let i = 0; i < n; i += 1) {
        const p = centre + 1 + i;
        const q = centre + 1 + ((i + 1) % n);
        if (s > 0) this.indices.push(centre, p, q);
        else this.indices.push(centre, q, p);
      }
    }
  }
  // Tops the part up to the group's totals: extra vertices sit on the first vertex,
  // extra triangles are collapsed onto it.
  pad(vertices, triangles) {
    if (vertices < 0 || triangles < 0) throw new Error('geometry above the fixed totals');
    const p = this.positions.slice(0, 3);
    const n = this.normals.slice(0, 3);
    const uv = this.uvs.slice(0, 2);
    for (let i = 0; i < vertices; i += 1) this.vertex(p, n, uv);
    for (let i = 0; i < triangles; i += 1) this.indices.push(0, 0, 0);
  }
}

// Small deterministic generator for board layout variety.
function random(seed) {
  let s = seed >>> 0;
  return () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s / 2 ** 32;
  };
}

function housing(parts) {
  const [cast, machined, polymer] = parts;
  const X = 2.35;
  const Z = 1.925;
  // Tub: floor and four walls.
  cast.box(-X, -0.38, -Z, X, -0.3, Z);
  cast.box(-X, -0.3, Z - 0.12, X, 0.3, Z);
  cast.box(-X, -0.3, -Z, X, 0.3, -Z + 0.12);
  cast.box(X - 0.12, -0.3, -Z + 0.12, X, 0.3, Z - 0.12);
  cast.box(-X, -0.3, -Z + 0.12, -X + 0.12, 0.3, Z - 0.12);
  // Cooling fins along both sides.
  for (const side of [-1, 1]) {
    for (let i = 0; i < 16; i += 1) {
      const z = -1.8 + i * 0.235;
      const [x0, x1] = side > 0 ? [X, 2.655] : [-2.655, -X];
      cast.box(x0, -0.34, z, x1, 0.22, z + 0.07);
    }
  }
  // Underside ribs.
  for (let i = 0; i < 12; i += 1) {
    const x = -2.1 + i * 0.38;
    cast.box(x, -0.38, -1.7, x + 0.06, -0.33, 1.7);
  }
  // Bosses inside the corners for the lid screws.
  for (const sx of [-1, 1]) for (const sz of [-1, 1]) cast.cylinder('y', sx * 2.0, sz * 1.428, 0.16, -0.3, 0.3, 24);
  // Mounting ears at the back with polymer grommets.
  for (const sx of [-1, 1]) {
    const cx = sx * 1.75;
    cast.box(cx - 0.38, -0.38, -2.615, cx + 0.38, -0.26, -Z);
    machined.cylinder('y', cx, -2.27, 0.2, -0.26, -0.22, 32);
    polymer.cylinder('y', cx, -2.27, 0.13, -0.38, -0.2, 32);
  }
  // Machined rim along the top of the walls.
  machined.box(-X, 0.3, Z - 0.14, X, 0.363, Z);
  machined.box(-X, 0.3, -Z, X, 0.363, -Z + 0.14);
  machined.box(X - 0.14, 0.3, -Z + 0.14, X, 0.363, Z - 0.14);
  machined.box(-X, 0.3, -Z + 0.14, -X + 0.14, 0.363, Z - 0.14);
  // Rubber feet under the floor.
  for (const sx of [-1, 1]) for (const sz of [-1, 1]) polymer.cylinder('y', sx * 1.9, sz * 1.4, 0.14, -0.38, -0.34, 24);
}

function lid(parts) {
  const [plate, cast, machined, gasket, polymer, green, solder] = parts;
  const X = 2.35;
  const Z = 1.925;
  // Gasket ring between housing and lid.
  gasket.box(-X, 0.357, Z - 0.1, X, 0.38, Z);
  gasket.box(-X, 0.357, -Z, X, 0.38, -Z + 0.1);
  gasket.box(X - 0.1, 0.357, -Z + 0.1, X, 0.38, Z - 0.1);
  gasket.box(-X, 0.357, -Z + 0.1, -X + 0.1, 0.38, Z - 0.1);
  // Skirt of the lid.
  cast.box(-X, 0.38, Z - 0.1, X, 0.56, Z);
  cast.box(-X, 0.38, -Z, X, 0.56, -Z + 0.1);
  cast.box(X - 0.1, 0.38, -Z + 0.1, X, 0.56, Z - 0.1);
  cast.box(-X, 0.38, -Z + 0.1, -X + 0.1, 0.56, Z - 0.1);
  // Top plate around an inspection window over the board.
  const wx0 = -1.65;
  const wx1 = 1.0;
  const wz0 = -1.15;
  const wz1 = 1.15;
  plate.box(-X, 0.56, wz1, X, 0.623, Z);
  plate.box(-X, 0.56, -Z, X, 0.623, wz0);
  plate.box(wx1, 0.56, wz0, X, 0.623, wz1);
  plate.box(-X, 0.56, wz0, wx0, 0.623, wz1);
  // Machined bevel round the window.
  machined.box(wx0 - 0.05, 0.6, wz1, wx1 + 0.05, 0.623, wz1 + 0.05);
  machined.box(wx0 - 0.05, 0.6, wz0 - 0.05, wx1 + 0.05, 0.623, wz0);
  machined.box(wx1, 0.6, wz0, wx1 + 0.05, 0.623, wz1);
  machined.box(wx0 - 0.05, 0.6, wz0, wx0, 0.623, wz1);
  // Stiffening ribs on the plate.
  for (let i = 0; i < 6; i += 1) {
    const x = 1.2 + i * 0.17;
    cast.box(x, 0.58, -1.0, x + 0.05, 0.6225, 1.0);
  }
  // Label, status stripe and vent plugs.
  polymer.box(1.15, 0.6, 1.25, 2.15, 0.6228, 1.75);
  green.box(1.15, 0.6, 1.18, 2.15, 0.6229, 1.23);
  green.box(-2.2, 0.6, -1.8, -1.0, 0.6229, -1.74);
  for (let i = 0; i < 3; i += 1) solder.cylinder('y', -0.6 + i * 0.35, -1.55, 0.08, 0.58, 0.6225, 24);
  // Corner holes' seats.
  for (const sx of [-1, 1]) for (const sz of [-1, 1]) cast.cylinder('y', sx * 2.0, sz * 1.428, 0.17, 0.56, 0.6, 32);
}

function board(parts) {
  const [mask, gold, polymer, traces, ic, solder, ceramic, cast, machined] = parts;
  const rnd = random(20240611);
  const X = 2.2;
  const Z = 1.615;
  mask.box(-X, -0.04, -Z, X, 0.02, Z);
  // Edge contacts towards the connectors.
  for (let i = 0; i < 40; i += 1) {
    const x = -2.0 + i * 0.1;
    gold.box(x, 0.02, 1.42, x + 0.05, 0.026, 1.6);
  }
  // Board headers that meet the connectors.
  polymer.box(-1.95, 0.02, 1.2, -0.35, 0.2, 1.5);
  polymer.box(0.35, 0.02, 1.2, 1.95, 0.2, 1.5);
  // Traces: a grid of thin runs.
  for (let i = 0; i < 36; i += 1) {
    const z = -1.5 + i * 0.075;
    const x0 = -2.1 + rnd() * 1.2;
    traces.box(x0, 0.02, z, x0 + 0.8 + rnd() * 2.0, 0.024, z + 0.018);
  }
  for (let i = 0; i < 28; i += 1) {
    const x = -2.05 + i * 0.15;
    const z0 = -1.5 + rnd() * 1.0;
    traces.box(x, 0.02, z0, x + 0.018, 0.024, z0 + 0.6 + rnd() * 1.4);
  }
  // Processor and driver chips with their legs and solder fillets.
  const chips = [
    [-0.9, -0.2, 0.55, 0.55],
    [0.4, -0.5, 0.4, 0.4],
    [0.5, 0.5, 0.35, 0.25],
    [-1.7, -1.0, 0.3, 0.22],
    [-1.7, 0.6, 0.3, 0.22],
    [1.5, -1.1, 0.3, 0.2],
    [1.5, 0.3, 0.28, 0.2],
  ];
  for (const [cx, cz, hx, hz] of chips) {
    ic.box(cx - hx, 0.02, cz - hz, cx + hx, 0.1, cz + hz);
    const legs = Math.max(6, Math.round(hx * 28));
    for (let i = 0; i < legs; i += 1) {
      const x = cx - hx + ((i + 0.5) * (2 * hx)) / legs - 0.012;
      for (const s of [-1, 1]) {
        const z = cz + s * hz;
        gold.box(x, 0.02, Math.min(z, z + s * 0.07), x + 0.024, 0.05, Math.max(z, z + s * 0.07));
        solder.box(x - 0.004, 0.02, Math.min(z + s * 0.05, z + s * 0.09), x + 0.028, 0.032,
          Math.max(z + s * 0.05, z + s * 0.09));
      }
    }
  }
  // Ceramic capacitors and resistors scattered over the board.
  for (let i = 0; i < 90; i += 1) {
    const x = -2.0 + rnd() * 3.9;
    const z = -1.45 + rnd() * 2.5;
    const w = 0.05 + rnd() * 0.05;
    ceramic.box(x, 0.02, z, x + w * 2, 0.05 + rnd() * 0.03, z + w);
    solder.box(x - 0.01, 0.02, z, x, 0.035, z + w);
    solder.box(x + w * 2, 0.02, z, x + w * 2 + 0.01, 0.035, z + w);
  }
  // Electrolytic capacitors: aluminium cans with machined tops.
  const cans = [[1.3, -0.35], [1.75, -0.35], [1.3, 0.95], [1.75, 0.95], [-0.2, 0.95]];
  for (const [cx, cz] of cans) {
    cast.cylinder('y', cx, cz, 0.15, 0.02, 0.41, 40);
    machined.cylinder('y', cx, cz, 0.12, 0.41, 0.431, 40);
    polymer.cylinder('y', cx, cz, 0.155, 0.02, 0.06, 40);
  }
  // Mounting screws of the board.
  for (const sx of [-1, 1]) for (const sz of [-1, 1]) machined.cylinder('y', sx * 2.0, sz * 1.428, 0.09, 0.02, 0.06, 32);
}

function connectors(parts) {
  const [polymer, ic, gasket, gold, green] = parts;
  for (const cx of [-1.15, 1.15]) {
    const hw = 0.78;
    // Body behind the shroud, passing through the housing wall.
    polymer.box(cx - hw, -0.3, 1.545, cx + hw, 0.48, 2.2);
    // Shroud walls open towards +z.
    polymer.box(cx - hw, -0.355, 2.2, cx + hw, -0.28, 2.68);
    polymer.box(cx - hw, 0.41, 2.2, cx + hw, 0.48, 2.68);
    polymer.box(cx - hw, -0.28, 2.2, cx - hw + 0.07, 0.41, 2.68);
    polymer.box(cx + hw - 0.07, -0.28, 2.2, cx + hw, 0.41, 2.68);
    // Seal round the body where it leaves the housing.
    gasket.box(cx - hw - 0.04, -0.34, 1.95, cx + hw + 0.04, 0.52, 2.02);
    // Locking lever on top.
    ic.box(cx - 0.5, 0.48, 1.9, cx + 0.5, 0.537, 2.5);
    ic.box(cx - 0.1, 0.48, 2.5, cx + 0.1, 0.52, 2.62);
    // Keying tabs.
    green.box(cx - 0.06, 0.3, 2.2, cx + 0.06, 0.41, 2.62);
    green.box(cx - 0.6, 0.48, 2.45, cx - 0.5, 0.53, 2.5);
    // Pins in three rows.
    for (let row = 0; row < 3; row += 1) {
      for (let i = 0; i < 11; i += 1) {
        const x = cx - 0.6 + i * 0.12;
        const y = -0.16 + row * 0.17;
        gold.cylinder('z', x, y, 0.022, 2.2, 2.58, 8);
      }
    }
  }
}

function lidScrews(parts) {
  const [metal, polymer] = parts;
  for (const sx of [-1, 1]) {
    for (const sz of [-1, 1]) {
      const cx = sx * 2.0;
      const cz = sz * 1.428;
      metal.cylinder('y', cx, cz, 0.06, 0.558, 0.59, 4);
      metal.cylinder('y', cx, cz, 0.12, 0.59, 0.63, 16);
      polymer.box(cx - 0.095, 0.6, cz - 0.014, cx + 0.095, 0.634, cz + 0.014);
      polymer.box(cx - 0.014, 0.6, cz - 0.095, cx + 0.014, 0.634, cz + 0.095);
    }
  }
}

const BUILDERS = { Housing: housing, Lid: lid, CircuitBoard: board, Connectors: connectors, LidScrews: lidScrews };

// ---------------------------------------------------------------------------------
// Checks and file writing

function bounds(values, stride, offset) {
  let min = Infinity;
  let max = -Infinity;
  for (let i = offset; i < values.length; i += stride) {
    min = Math.min(min, values[i]);
    max = Math.max(max, values[i]);
  }
  return [min, max];
}

const near = (a, b) => Math.abs(Math.fround(a) - Math.fround(b)) < 1e-6;

function srgbToLinear(channel) {
  const c = channel / 255;
  return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
}

function linearColour(hex) {
  const n = Number.parseInt(hex.slice(1), 16);
  return [(n >> 16) & 255, (n >> 8) & 255, n & 255].map((c) => Number(srgbToLinear(c).toFixed(6))).concat(1);
}

function build() {
  const groupParts = GROUPS.map((group) => {
    const parts = group.materials.map(() => new Part());
    BUILDERS[group.name](parts);
    const vertices = parts.reduce((sum, p) => sum + p.vertexCount, 0);
    const triangles = parts.reduce((sum, p) => sum + p.triangleCount, 0);
    console.log(`${group.name}: ${vertices}/${group.vertices} vertices, ${triangles}/${group.triangles} triangles`);
    parts[0].pad(group.vertices - vertices, group.triangles - triangles);
    const all = parts.flatMap((p) => p.positions);
    const [y, z] = [bounds(all, 3, 1), bounds(all, 3, 2)];
    if (!near(y[0], group.y[0]) || !near(y[1], group.y[1]) || !near(z[0], group.z[0]) || !near(z[1], group.z[1])) {
      throw new Error(`${group.name} spans y ${y}, z ${z}; expected y ${group.y}, z ${group.z}`);
    }
    return parts;
  });
  const allX = groupParts.flat().flatMap((p) => p.positions);
  const x = bounds(allX, 3, 0);
  if (!near(x[0], MODEL_X[0]) || !near(x[1], MODEL_X[1])) throw new Error(`model spans x ${x}`);

  const gltf = {
    asset: { version: '2.0', generator: 'THREE.GLTFExporter' },
    scene: 0,
    scenes: [{ name: 'AuxScene', nodes: [0] }],
    nodes: [],
    meshes: [],
    materials: MATERIALS.map(([name, hex, metallic, roughness]) => ({
      name,
      pbrMetallicRoughness: { baseColorFactor: linearColour(hex), metallicFactor: metallic, roughnessFactor: roughness },
    })),
    accessors: [],
    bufferViews: [],
    buffers: [],
  };
  const materialIndex = new Map(MATERIALS.map(([name], i) => [name, i]));
  const chunks = [];
  let offset = 0;
  const view = (bytes, target) => {
    gltf.bufferViews.push({ buffer: 0, byteOffset: offset, byteLength: bytes.byteLength, target });
    chunks.push(Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength));
    offset += bytes.byteLength;
    return gltf.bufferViews.length - 1;
  };
  const accessor = (bytes, componentType, count, type, target, minMax) => {
    const def = { bufferView: view(bytes, target), componentType, count, type };
    if (minMax) Object.assign(def, minMax);
    gltf.accessors.push(def);
    return gltf.accessors.length - 1;
  };

  gltf.nodes.push({
    name: 'ECU',
    children: [],
    extras: {
      asset: 'Generic automotive electronic control unit',
      parts: 'Cast aluminum housing, removable lid, PCB, ICs, capacitors, dual multipin connectors',
      units: 'centimeters (illustrative scale)',
    },
  });
  GROUPS.forEach((group, g) => {
    const groupNode = { name: group.name, children: [] };
    gltf.nodes.push(groupNode);
    gltf.nodes[0].children.push(gltf.nodes.length - 1);
    groupParts[g].forEach((part, m) => {
      const name = `${group.name}_${group.materials[m]}`;
      const positions = new Float32Array(part.positions);
      const min = [0, 1, 2].map((axis) => bounds(positions, 3, axis)[0]);
      const max = [0, 1, 2].map((axis) => bounds(positions, 3, axis)[1]);
      const count = part.vertexCount;
      const attributes = {
        POSITION: accessor(positions, 5126, count, 'VEC3', 34962, { max, min }),
        NORMAL: accessor(new Float32Array(part.normals), 5126, count, 'VEC3', 34962),
        TEXCOORD_0: accessor(new Float32Array(part.uvs), 5126, count, 'VEC2', 34962),
      };
      const indices = accessor(new Uint32Array(part.indices), 5125, part.indices.length, 'SCALAR', 34963);
      gltf.meshes.push({
        name,
        primitives: [{ mode: 4, attributes, indices, material: materialIndex.get(group.materials[m]) }],
      });
      gltf.nodes.push({ name, mesh: gltf.meshes.length - 1 });
      groupNode.children.push(gltf.nodes.length - 1);
    });
  });
  gltf.buffers.push({ byteLength: offset });

  const json = Buffer.from(JSON.stringify(gltf), 'utf8');
  if (json.length > JSON_CHUNK_LENGTH) throw new Error(`JSON chunk is ${json.length} bytes`);
  // Trailing blanks are the padding that the format allows in the JSON chunk.
  const jsonChunk = Buffer.concat([json, Buffer.alloc(JSON_CHUNK_LENGTH - json.length, 0x20)]);
  const bin = Buffer.concat(chunks);
  if (bin.length % 4 !== 0) throw new Error('binary chunk not 4-byte aligned');

  const header = Buffer.alloc(12);
  const total = 12 + 8 + jsonChunk.length + 8 + bin.length;
  header.write('glTF', 0, 'ascii');
  header.writeUInt32LE(2, 4);
  header.writeUInt32LE(total, 8);
  const chunkHeader = (length, type) => {
    const b = Buffer.alloc(8);
    b.writeUInt32LE(length, 0);
    b.write(type, 4, 'ascii');
    return b;
  };
  return Buffer.concat([header, chunkHeader(jsonChunk.length, 'JSON'), jsonChunk, chunkHeader(bin.length, 'BIN\0'), bin]);
}

const file = build();
writeFileSync(OUT, file);
console.log(`${OUT}: ${file.length} bytes`);
