// What a whole process tree costs, read from /proc: the benchmarks measure a program together
// with every helper process it starts (the web engine's web and network processes, a browser's
// renderers and GPU process).
import { readdirSync, readFileSync } from 'node:fs';

// Every process whose parent chain reaches `root`, with `root` itself.
export function processTree(root) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch { /* gone */ }
  }
  const members = new Set([root]);
  let grew = true;
  while (grew) {
    grew = false;
    for (const [pid, parent] of parents) if (!members.has(pid) && members.has(parent)) { members.add(pid); grew = true; }
  }
  return [...members];
}

function pssKb(pid) {
  try {
    return Number(/^Pss:\s+(\d+)/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8'))?.[1] ?? 0);
  } catch {
    return 0; // gone
  }
}

// Proportional set size of the whole tree in MB: shared pages count once across its processes.
export function pssMb(root) {
  return processTree(root).reduce((kb, pid) => kb + pssKb(pid), 0) / 1024;
}

// The same, split by process name (as the kernel shortens it), to see which helper grows.
export function pssByProcess(root) {
  const byName = new Map();
  for (const pid of processTree(root)) {
    const name = processName(pid);
    byName.set(name, (byName.get(name) ?? 0) + pssKb(pid) / 1024);
  }
  return byName;
}

// A process's name as the kernel shortens it (to 15 characters).
export function processName(pid) {
  try {
    return readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
  } catch {
    return '?'; // gone
  }
}

// Where one process's PSS lies, in MB by kind, read from /proc/<pid>/smaps: the C library's
// heaps (the main one grows by brk; every other one is a 64 MB-aligned reservation), the
// script engine's compiled code (anonymous and executable), other anonymous memory (the
// engine's own allocators and its script heap), and mapped files. A figure that grows tells
// which allocator keeps what the process no longer uses.
export function pssByKind(pid) {
  let text;
  try {
    text = readFileSync(`/proc/${pid}/smaps`, 'utf8');
  } catch {
    return new Map(); // gone
  }
  const mappings = [];
  for (const line of text.split('\n')) {
    const head = /^([0-9a-f]+)-([0-9a-f]+) (\S+) \S+ \S+ \S+\s*(.*)$/.exec(line);
    if (head) {
      const start = BigInt(`0x${head[1]}`);
      mappings.push({ start, end: BigInt(`0x${head[2]}`), perms: head[3], name: head[4].trim(), pssKb: 0 });
    } else if (line.startsWith('Pss:') && mappings.length) {
      mappings[mappings.length - 1].pssKb = Number(line.split(/\s+/)[1]);
    }
  }
  const heapAlign = 64n << 20n;
  const byKind = new Map();
  mappings.forEach((mapping, index) => {
    const next = mappings[index + 1];
    const anonymous = mapping.name === '';
    // A thread heap: its used part, followed by the unused rest of its 64 MB reservation.
    const threadHeap = anonymous && mapping.perms === 'rw-p' && mapping.start % heapAlign === 0n &&
      (mapping.end - mapping.start === heapAlign ||
        (next?.perms === '---p' && next.start === mapping.end && next.end - mapping.start === heapAlign));
    const kind = mapping.name === '[heap]' || threadHeap ? 'cHeapsMb'
      : anonymous && mapping.perms.includes('x') ? 'compiledMb'
        : anonymous ? 'otherAnonMb'
          : mapping.name.startsWith('/') ? 'filesMb' : 'restMb';
    byKind.set(kind, (byKind.get(kind) ?? 0) + mapping.pssKb / 1024);
  });
  return byKind;
}
