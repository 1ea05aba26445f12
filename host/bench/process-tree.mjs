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
    let name = '?';
    try {
      name = readFileSync(`/proc/${pid}/comm`, 'utf8').trim();
    } catch { /* gone */ }
    byName.set(name, (byName.get(name) ?? 0) + pssKb(pid) / 1024);
  }
  return byName;
}
