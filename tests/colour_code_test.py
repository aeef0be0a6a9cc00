#!/usr/bin/env python3
"""Checks the code tables behind the identification chart against the
standard capacitor codes, and the readings the chart prints."""
import os
import runpy
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SCRIPT = os.path.join(ROOT, 'tools', 'make-colour-chart.py')
chart = runpy.run_path(SCRIPT, run_name='colour_chart')

STANDARD_DIGITS = ['black', 'brown', 'red', 'orange', 'yellow',
                   'green', 'blue', 'violet', 'grey', 'white']


class ColourCodeTest(unittest.TestCase):
    def test_digit_colours_follow_the_standard_code(self):
        self.assertEqual([name for name, _ in chart['DIGITS']], STANDARD_DIGITS)
        for value, name in enumerate(STANDARD_DIGITS):
            with self.subTest(colour=name):
                self.assertEqual(chart['digit'](name), value)
                self.assertEqual(chart['multiplier'](name), 10 ** value)

    def test_tolerance_and_voltage_colours(self):
        self.assertEqual(chart['TOLERANCE_PERCENT'], {'white': 10, 'black': 20})
        self.assertEqual(chart['VOLTAGE'], {'red': 250, 'yellow': 400, 'blue': 630})

    def test_band_readings(self):
        cases = [
            (['red', 'violet', 'red', 'white', 'yellow'], (2700, 10, 400)),
            (['brown', 'black', 'orange', 'black', 'red'], (10000, 20, 250)),
            (['yellow', 'violet', 'black', 'white', 'blue'], (47, 10, 630)),
        ]
        for bands, expected in cases:
            with self.subTest(bands=bands):
                self.assertEqual(chart['read_bands'](bands), expected)
        for bands in (['red', 'violet', 'red', 'green', 'yellow'],   # no such tolerance
                      ['red', 'violet', 'red', 'white', 'green'],    # no such voltage
                      ['pink', 'violet', 'red', 'white', 'yellow'],
                      ['red', 'violet', 'red']):
            with self.subTest(bands=bands), self.assertRaises(ValueError):
                chart['read_bands'](bands)

    def test_alphanumeric_markings(self):
        cases = [('223K', (22000, 10)), ('105J', (1000000, 5)),
                 ('100K', (10, 10)), ('473j', (47000, 5))]
        for code, expected in cases:
            with self.subTest(code=code):
                self.assertEqual(chart['decode_alphanumeric'](code), expected)
        for code in ('223', '223M', '22K', '2x3K', ''):
            with self.subTest(code=code), self.assertRaises(ValueError):
                chart['decode_alphanumeric'](code)

    def test_value_conversions_use_the_decimal_comma(self):
        self.assertEqual(chart['conversions'](2700), '2700pF = 2,7nF = 0,0027uF')
        self.assertEqual(chart['conversions'](22000, ('nF', 'uF')), '22nF = 0,022uF')
        self.assertEqual(chart['conversions'](1000000, ('nF', 'uF')), '1000nF = 1uF')

    def test_script_prints_the_example_and_writes_the_chart(self):
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, 'chart.svg')
            run = subprocess.run([sys.executable, SCRIPT, out], capture_output=True,
                                 text=True, check=True)
            self.assertIn('2700 pF, 10%, 400 V', run.stdout)
            root = ET.parse(out).getroot()
        self.assertEqual((root.get('width'), root.get('height'), root.get('viewBox')),
                         ('497', '261', '0 0 497 261'))
        texts = {t.text for t in root.iter('{http://www.w3.org/2000/svg}text')}
        for expected in ('2700pF', '10%', '400V', '22000 pF - 10%', '1000000 pF - 5%',
                         '2700pF = 2,7nF = 0,0027uF', '1° alg', 'n° zeros'):
            with self.subTest(text=expected):
                self.assertIn(expected, texts)


if __name__ == '__main__':
    unittest.main()
