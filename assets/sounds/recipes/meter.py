"""Loudness as broadcasters and stores measure it (ITU-R BS.1770): K-weighted and gated, in LUFS; and the true
peak, between the samples as well as on them, in dBTP."""

import numpy as np
from scipy import signal


def k_weighted(sound, rate):
    """The ear's weighting: a shelf that lifts the treble by 4 dB, and a cut below 38 Hz."""
    k = np.tan(np.pi * 1681.974450955533 / rate)
    q, high, mid = 0.7071752369554196, 10 ** (3.999843853973347 / 20), 10 ** (3.999843853973347 / 20 * 0.4996667741545416)
    a0 = 1 + k / q + k * k
    shelf = ([(high + mid * k / q + k * k) / a0, 2 * (k * k - high) / a0, (high - mid * k / q + k * k) / a0],
             [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = np.tan(np.pi * 38.13547087602444 / rate)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    cut = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return signal.lfilter(*cut, signal.lfilter(*shelf, sound, axis=0), axis=0)


def block_powers(sound, rate, seconds=0.4, hop=0.1):
    """The K-weighted power of each block, summed over the channels."""
    power = (k_weighted(sound.reshape(len(sound), -1), rate) ** 2).sum(axis=1)
    size, step = int(seconds * rate), int(hop * rate)
    if len(power) < size:
        return np.array([power.mean()]) if len(power) else np.array([0.0])
    total = np.concatenate([[0], np.cumsum(power)])
    starts = np.arange(0, len(power) - size + 1, step)
    return (total[starts + size] - total[starts]) / size


def lufs(power):
    return -0.691 + 10 * np.log10(np.maximum(power, 1e-20))


def integrated(sound, rate):
    """Integrated loudness, LUFS: the mean over 400 ms blocks, leaving out silence and what is 10 LU below."""
    power = block_powers(sound, rate)
    power = power[lufs(power) > -70]
    if not len(power):
        return -70.0
    power = power[lufs(power) > lufs(power.mean()) - 10]
    return float(lufs(power.mean()))


def momentary(sound, rate):
    """The loudness of each 400 ms, every 100 ms."""
    return lufs(block_powers(sound, rate))


def true_peak(sound):
    """dBTP: the highest that the sound reaches once it is played back, found by four times oversampling."""
    over = signal.resample_poly(sound.reshape(len(sound), -1), 4, 1, axis=0)
    return float(20 * np.log10(max(np.abs(over).max(), 1e-10)))
