// The 3D part of the model viewer. Loaded on demand (its own script chunk), since
// three.js and the loaders are large and only the home screens show the model.
import { useGLTF } from '@react-three/drei/core/Gltf';
import { OrbitControls } from '@react-three/drei/core/OrbitControls';
import { createRoot, extend, useFrame, type ReconcilerRoot } from '@react-three/fiber';
import { Asset } from 'expo-asset';
import { Suspense, useEffect, useLayoutEffect, useMemo, useRef, useState, type MutableRefObject } from 'react';
import { AmbientLight, Box3, DirectionalLight, Group, type Object3D } from 'three';

import { ModelErrorBoundary } from './ModelErrorBoundary';
import { MODEL_SCALE, MODEL_TILT_X, boundingRadius, centringOffset, turnAngle } from './ecuMotion';
import { activeMs, startClock, stopClock, stoppedClock, type ActiveClock } from './ecuPacing';
import { releaseSceneFromRenderers } from './releaseScene';
import { TurnPacer, type TurnFrames } from './TurnPacer';
import { useInView } from './useInView';
import { webGlIsSoftware } from './webGl';

// The scene's elements; a root made by hand knows only what it is told about.
extend({ AmbientLight, DirectionalLight, Group });

export interface EcuModelCanvasProps {
  active: boolean;
  primary: string;
}

const CAMERA = { position: [0, 0.3, 9.55] as [number, number, number], fov: 40, near: 0.1, far: 100 };

function modelUrl(): string {
  // eslint-disable-next-line @typescript-eslint/no-require-imports
  const source: unknown = require('@/assets/ecu.glb');
  if (typeof source === 'string') return source;
  if (source && typeof source === 'object' && typeof (source as { uri?: unknown }).uri === 'string') {
    return (source as { uri: string }).uri;
  }
  return Asset.fromModule(source as number).uri;
}

type SceneMeasure = { offset: [number, number, number]; radius: number };

// The loader's cache hands every mount the same scene object, so it is measured once,
// while it is still fresh from the file (no parent, no offset).
const measures = new WeakMap<Object3D, SceneMeasure>();
function measureScene(scene: Object3D): SceneMeasure {
  let measure = measures.get(scene);
  if (!measure) {
    scene.updateMatrixWorld(true);
    const box = new Box3().setFromObject(scene);
    const [min, max] = [box.min.toArray(), box.max.toArray()];
    measure = { offset: centringOffset(min, max), radius: boundingRadius(min, max, MODEL_SCALE) };
    measures.set(scene, measure);
  }
  return measure;
}

type Loaded = { scene: Object3D } | { scene: Object3D }[];

function EcuModelMesh({ url, frames, onRadius }: { url: string; frames: TurnFrames; onRadius: (radius: number) => void }) {
  // No Draco or Meshopt: the file is plain glTF, and no decoder is ever fetched.
  const loaded = useGLTF(url, false, false) as unknown as Loaded;
  const scene = Array.isArray(loaded) ? loaded[0].scene : loaded.scene;
  const { offset, radius } = useMemo(() => measureScene(scene), [scene]);
  const turn = useRef<Group>(null);

  useEffect(() => onRadius(radius), [onRadius, radius]);
  // The cached scene outlives this canvas: let go of what this canvas's renderer hung on it.
  useEffect(() => () => releaseSceneFromRenderers(scene), [scene]);

  // The angle is a function of the time spent active, however many frames are drawn.
  useFrame(() => {
    const now = activeMs(frames.clock.current, performance.now());
    frames.drawnAtMs.current = now;
    if (turn.current) turn.current.rotation.y = turnAngle(now);
  });

  return (
    <group ref={turn} scale={MODEL_SCALE} rotation={[MODEL_TILT_X, 0, 0]}>
      <group position={offset}>
        <primitive object={scene} />
      </group>
    </group>
  );
}

function useActiveClock(active: boolean): MutableRefObject<ActiveClock> {
  const clock = useRef(stoppedClock());
  useLayoutEffect(() => {
    const now = performance.now();
    clock.current = active ? startClock(clock.current, now) : stopClock(clock.current, now);
  }, [active]);
  return clock;
}

type Size = { width: number; height: number; top: number; left: number };
type ModelView = { canvas: HTMLCanvasElement; root: ReconcilerRoot<HTMLCanvasElement> };

// A canvas, its renderer and its WebGL context outlive the component that shows them. The
// home unmounts the model on every reload, and a web engine frees a context only when it
// collects its canvas (WebKit often not for hours), so a new context per mount piles up
// native memory. A mount takes an idle view and its unmount gives it back, emptied.
const idleViews: ModelView[] = [];
// Views whose renderer could not start: dropped, never handed out again.
const brokenViews = new WeakSet<ModelView>();

function takeView(): ModelView {
  const kept = idleViews.pop();
  if (kept) return kept;
  const canvas = document.createElement('canvas');
  canvas.style.display = 'block';
  canvas.style.width = '100%';
  canvas.style.height = '100%';
  return { canvas, root: createRoot(canvas) };
}

function giveBack(view: ModelView) {
  view.canvas.remove();
  if (brokenViews.has(view)) {
    view.root.unmount();
    return;
  }
  // Unmounts the scene's components (their listeners, frame requests and the controls go with
  // them); the renderer and its context stay for the next mount.
  view.root.render(null);
  idleViews.push(view);
}

type ModelSceneProps = { url: string; primary: string; active: boolean; running: boolean; frames: TurnFrames };

function ModelScene({ url, primary, active, running, frames }: ModelSceneProps) {
  const [radius, setRadius] = useState<number | null>(null);
  return (
    <>
      <ambientLight intensity={1.8} />
      <directionalLight position={[3, 4, 5]} intensity={2.4} color="#ffffff" />
      <directionalLight position={[-3, 1, 2]} intensity={1.1} color={primary} />
      <Suspense fallback={null}>
        <EcuModelMesh url={url} frames={frames} onRadius={setRadius} />
      </Suspense>
      <TurnPacer running={running} radius={radius} frames={frames} />
      {/* Zoom off leaves the wheel to the page, which scrolls. Each move of the camera asks
          for a frame, so a drag and its damping run at the display's rate until settled. */}
      <OrbitControls
        target={[0, 0, 0]}
        enabled={active}
        enablePan={false}
        enableZoom={false}
        rotateSpeed={0.7}
        enableDamping
      />
    </>
  );
}

export default function EcuModelCanvas({ active, primary }: EcuModelCanvasProps) {
  const [url] = useState(modelUrl);
  // Without hardware GL every pixel and every sample is drawn on the CPU: one device pixel
  // per CSS pixel and no multisampling there; with a GPU the look is unchanged.
  const [software] = useState(webGlIsSoftware);
  const box = useRef<HTMLDivElement>(null);
  const [view, setView] = useState<ModelView | null>(null);
  const [size, setSize] = useState<Size | null>(null);
  const [failure, setFailure] = useState<{ error: unknown } | null>(null);
  const clock = useActiveClock(active);
  const drawnAtMs = useRef<number | null>(null);
  const frames = useMemo<TurnFrames>(() => ({ clock, drawnAtMs }), [clock]);
  const inView = useInView(view?.canvas ?? null);

  useLayoutEffect(() => {
    const taken = takeView();
    box.current?.appendChild(taken.canvas);
    setView(taken);
    return () => giveBack(taken);
  }, []);

  // The drawing buffer follows the box; nothing is drawn into an empty one.
  useLayoutEffect(() => {
    const element = box.current;
    if (!element) return undefined;
    const measure = () => {
      const { width, height } = element.getBoundingClientRect();
      setSize((last) => (last && last.width === width && last.height === height ? last : { width, height, top: 0, left: 0 }));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, []);

  useLayoutEffect(() => {
    if (!view || !size || size.width <= 0 || size.height <= 0) return;
    const fail = (error: unknown) => {
      brokenViews.add(view);
      setFailure({ error });
    };
    try {
      view.root
        .configure({
          gl: { antialias: !software, alpha: true },
          dpr: software ? 1 : [1, 2],
          camera: CAMERA,
          size,
          // Frames are drawn on demand: when the turn has moved the outline by a pixel (see
          // TurnPacer), while the controls move the camera, and when the scene changes.
          // Stopped, the last frame stays on screen.
          frameloop: active ? 'demand' : 'never',
          onCreated: ({ camera }) => {
            camera.lookAt(0, 0, 0);
            camera.updateProjectionMatrix();
          },
        })
        .then(undefined, fail);
      // The scene renders in a root of its own, whose errors (a model file that failed to
      // load) never reach the page's boundaries: its own boundary hands them over.
      view.root.render(
        <ModelErrorBoundary onError={fail}>
          <ModelScene url={url} primary={primary} active={active} running={active && inView} frames={frames} />
        </ModelErrorBoundary>,
      );
    } catch (error) {
      fail(error);
    }
  }, [view, size, software, active, inView, primary, url, frames]);

  // A renderer that could not start goes to the model's error boundary.
  if (failure) throw failure.error;
  return <div ref={box} style={{ position: 'relative', width: '100%', height: '100%', overflow: 'hidden' }} />;
}
