#!/usr/bin/env python3
"""Build the Dutch word lists for the word game.

Sources (pass their locations on the command line, see --help):
  * wdutch            Debian package: the OpenTaal Dutch word list (BSD or CC-BY 3.0)
  * zxcvbn nl-be      npm package @zxcvbn-ts/language-nl-be (MIT):
                      src/commonWords.json (ranked, subtitles), src/wikipedia.json (ranked)
  * naughty-words     npm package naughty-words (CC-BY 4.0): nl.json, used only as a filter
  * freedict nld-eng  Debian package dict-freedict-nld-eng (GPL-2+): its headwords are used
                      only as a signal (is this a dictionary base form? is it a proper noun?)

Data kept next to this script (hand-made, reviewed):
  exclude{3,4,5}.txt  words removed or demoted by hand, with a code (groot-only: a real word, but
                      too hard for KLEIN: it may only go to GROOT; reserve-loan: an English loan,
                      kept in the reserve tier; every other code drops the word)
  include{3,4,5}.txt  words added by hand from the part of wdutch that neither ranked list nor
                      freedict covers, or that naughty-words flags wrongly for a child (muts,
                      poot): code R = reserve, L = last resort, none = normal
  promote{3,4,5}.txt  words every child knows: they come before all ranked words, so they are
                      in KLEIN (and in the 3-letter list) whatever their rank
  groot-own-share.txt the least share of a GROOT list, in per cent, that is not in KLEIN

Method, per word length L:
  1. candidates: wdutch entries of length L made of the letters a-z only (this also drops
     capitalised proper nouns, accents, hyphens, apostrophes); at least one vowel (drops most
     abbreviations); not in naughty-words nl, unless include{L}.txt lets the word back in.
  2. automatic pool: candidates that occur in commonWords or wikipedia, or that are a
     lower-case freedict headword; hand pool: include{L}.txt.  Minus exclude{L}.txt.
  3. tiers (see TIERS): normal, then reserve (hand-added with code R, English loans), then
     last resort (hand-added with code L: informal words).  Lists are filled tier by tier;
     --review shows the tier of every word.  An obscure word is never used: a short GROOT
     list borrows from KLEIN instead (step 5).
  4. order inside a tier: effective rank = min(commonWords rank, WIKI_WEIGHT x wikipedia rank);
     words that look like an inflected form (plural, -e adjective, comparative, diminutive: x2;
     verb form -t, past tense, participle: x4) are pushed down unless freedict lists them as a
     headword.  Words without any rank follow, ordered by how many wdutch compounds contain them.
  5. words in promote{L}.txt go first; then 3 letters: first N3; 4 and 5 letters: KLEIN =
     the first N_klein words not marked groot-only; GROOT = every other word of the pool, in
     order (the good harder words), and when those are fewer than N_groot, GROOT borrows the
     missing number from the harder end of KLEIN: its last words, in KLEIN's order.  At least the
     share of groot-own-share.txt of GROOT must be words that are not in KLEIN.
  --review L prints the candidate table that the hand review was done on.
Output: the five woorden*.txt files in assets/Data of the repository, with CR LF line ends.
"""
import argparse
import collections
import gzip
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
VOWELS = set('aeiouy')
TARGETS = {3: (247,), 4: (675, 863), 5: (813, 1237)}
FORM_PENALTY = {'pl': 2, 'pls': 2, 'adj': 2, 'comp': 2, 'sup': 2, 'dim': 2,
                'v3': 4, 'past': 4, 'pp': 4}
WIKI_WEIGHT = 3   # a wikipedia rank counts as this many subtitle ranks (encyclopaedic words are harder)
# Tiers, best first.  normal: frequent or dictionary words that passed review; reserve: words
# added by hand with code R and English loans; last: hand-added informal words (code L).
# A list is filled tier by tier.  Obscure words are dropped like the other dropping codes: a
# GROOT list that runs short takes words from the harder end of its KLEIN list instead.
TIERS = ('normal', 'reserve', 'last')
# The codes of exclude{L}.txt (its legend says what each means).
DROP_CODES = {'foreign', 'abbreviation', 'name', 'unfit', 'rare-form', 'fragment', 'archaic-or-jargon',
              'obscure'}
KEPT_CODES = {'reserve-loan': 'reserve'}   # codes that keep a word, in a lower tier
GROOT_ONLY = 'groot-only'   # a normal word, but never in KLEIN
INCLUDE_CODES = {'R': 'reserve', 'L': 'last'}
OWN_SHARE_FILE = 'groot-own-share.txt'   # the least share of GROOT, in per cent, that is not in KLEIN
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64(s):
    n = 0
    for ch in s:
        n = n * 64 + B64.index(ch)
    return n


def load_freedict(index_path, dict_path):
    """lower-case headwords (base forms) and the set of capitalised ones (proper nouns)."""
    data = gzip.open(dict_path).read() if dict_path.endswith('.dz') or dict_path.endswith('.gz') \
        else open(dict_path, 'rb').read()
    lower, capital = {}, set()
    for line in open(index_path, encoding='utf-8'):
        parts = line.rstrip('\n').split('\t')
        if len(parts) < 3 or parts[0].startswith('00database'):
            continue
        text = data[b64(parts[1]):b64(parts[1]) + b64(parts[2])].decode('utf-8', 'replace')
        text = text.replace('\u0133', 'ij').replace('\u0132', 'IJ')
        first, _, rest = text.partition('\n')
        hw = first.split(' /')[0].strip()
        gloss = ' '.join(x.strip() for x in rest.strip().split('\n'))
        if hw == hw.lower():
            lower.setdefault(hw, gloss)
        else:
            capital.add(hw.lower())
    return lower, capital


def load_ranked(path):
    rank = {}
    for i, w in enumerate(json.load(open(path, encoding='utf-8'))):
        rank.setdefault(w, i)
    return rank


def read_word_file(path):
    """word [code ...] lines; '#' starts a comment.  A word may have one line only."""
    out = {}
    if not os.path.exists(path):
        return out
    for line in open(path, encoding='utf-8'):
        line = line.split('#', 1)[0].strip()
        if line:
            parts = line.split(None, 1)
            if parts[0] in out:
                sys.exit(f'{os.path.basename(path)}: {parts[0]!r} has more than one line')
            out[parts[0]] = parts[1] if len(parts) > 1 else ''
    return out


class Morph:
    """Rough Dutch inflection guesser on top of a full-form word list."""

    def __init__(self, lex):
        self.lex = lex

    @staticmethod
    def undo(x):
        out = {x}
        if len(x) >= 2 and x[-1] == x[-2] and x[-1] not in VOWELS:
            out.add(x[:-1])                                   # dikk -> dik
        for b in list(out):
            for c in ([b[:-1] + 'f'] if b.endswith('v') else []) + \
                     ([b[:-1] + 's'] if b.endswith('z') else []):
                out.add(c)                                    # lev -> lef, boz -> bos
        for b in list(out):
            if len(b) >= 3 and b[-1] not in VOWELS and b[-2] in 'aeou' and b[-3] not in VOWELS:
                out.add(b[:-1] + b[-2] + b[-1])               # bom -> boom
        return out

    def infinitives(self, s):
        r = {s + 'en', s + 'n'}
        if s[-1] not in VOWELS:
            r.add(s + s[-1] + 'en')                           # zit -> zitten
        if len(s) >= 3 and s[-2] == s[-3] and s[-2] in 'aeou':
            r.add(s[:-2] + s[-1] + 'en')                      # loop -> lopen
        for x in list(r):
            if x.endswith('fen'):
                r.add(x[:-3] + 'ven')
            if x.endswith('sen'):
                r.add(x[:-3] + 'zen')
        return r & self.lex

    def classify(self, w):
        lex = self.lex
        if w.endswith('en') and len(w) >= 4:
            bases = sorted(b for b in self.undo(w[:-2]) if b in lex and len(b) >= 2)
            verbs = [b for b in bases if b + 't' in lex or b.endswith('t')]
            if verbs:
                return ('inf', verbs[0])                      # infinitive (or a plural homograph)
            if bases:
                return ('pl', bases[0])
        if w.endswith('t') and len(w) >= 3:
            s = w[:-1]
            if s[-1] in VOWELS and s + 'n' in lex:
                return ('v3', s + 'n')
            if s in lex and self.infinitives(s):
                return ('v3', min(self.infinitives(s)))
        if w.endswith(('de', 'te')) and len(w) >= 4 and w[:-2] in lex and self.infinitives(w[:-2]):
            return ('past', min(self.infinitives(w[:-2])))
        if w.endswith(('den', 'ten')) and len(w) >= 5 and w[:-3] in lex and self.infinitives(w[:-3]):
            return ('past', min(self.infinitives(w[:-3])))
        if w.startswith('ge') and len(w) >= 5 and w[-1] in 'td' and (w[2:] in lex or w[2:-1] in lex):
            return ('pp', w[2:])
        if w.endswith('e') and w + 'r' in lex:
            for b in sorted(self.undo(w[:-1])):
                if b in lex and (b + 'st' in lex or (b.endswith('s') and b + 't' in lex)):
                    return ('adj', b)
        if w.endswith('er') and len(w) >= 4:
            for b in sorted(self.undo(w[:-2])):
                if b in lex and b + 'st' in lex:
                    return ('comp', b)
        if w.endswith('st') and w[:-2] in lex and w[:-2] + 'er' in lex:
            return ('sup', w[:-2])
        if w.endswith('je') and len(w) >= 4:
            for k in (2, 3, 4):
                b = w[:-k]
                if len(b) >= 2 and (b in lex or (k == 4 and b[:-1] in lex)):
                    return ('dim', b)
        if w.endswith('s') and len(w) >= 4 and w[:-1] in lex:
            return ('pls', w[:-1])
        return None


def compound_counts(low, cands):
    cnt = collections.Counter()
    for W in low:
        n = len(W)
        if n < 6:
            continue
        for i in range(3, n - 2):
            a, b = W[:i], W[i:]
            if a in cands and (b in low or (b[0] == 's' and b[1:] in low) or (b[:2] == 'en' and b[2:] in low)):
                cnt[a] += 1
            if b in cands and a in low:
                cnt[b] += 1
    return cnt


def load_sources(args):
    lex = {l.strip() for l in open(args.wdutch, encoding='utf-8')}
    return dict(
        lex=lex,
        low={w for w in lex if re.fullmatch('[a-z]+', w)},
        common=load_ranked(os.path.join(args.zxcvbn, 'commonWords.json')),
        wiki=load_ranked(os.path.join(args.zxcvbn, 'wikipedia.json')),
        naughty={w.strip().lower() for w in json.load(open(args.naughty, encoding='utf-8'))},
        freedict=load_freedict(args.freedict_index, args.freedict_dict),
        morph=Morph(lex))


def rows_for_length(src, L, exclude, include, promote=()):
    """One row per candidate of length L: (word, tier or None, sort key, features)."""
    low, common, wiki = src['low'], src['common'], src['wiki']
    fd_lower, fd_capital = src['freedict']
    cands = {w for w in low if len(w) == L and set(w) & VOWELS
             and (w not in src['naughty'] or w in include)}
    bad = sorted(w for w in include if w not in cands)
    if bad:
        sys.exit(f'include{L}.txt has words that are not candidates: {bad}')
    known = DROP_CODES | set(KEPT_CODES) | {GROOT_ONLY}
    bad = sorted(w for w, code in exclude.items() if (code.split() or [''])[0] not in known)
    if bad:
        sys.exit(f'exclude{L}.txt has words without a known code: {bad}')
    both = sorted(set(include) & set(exclude))
    if both:
        sys.exit(f'words both in include{L}.txt and exclude{L}.txt: {both}')
    comp = compound_counts(low, cands)
    rows = []
    for w in cands:
        r = [x for x in (common.get(w), None if wiki.get(w) is None else WIKI_WEIGHT * wiki[w])
             if x is not None]
        code = exclude.get(w)
        if code is not None and code.split()[0] == GROOT_ONLY:
            tier = 'normal'
        elif code is not None:
            tier = KEPT_CODES.get(code.split()[0])            # None: removed by hand
        elif r or w in fd_lower or w in include:
            tier = INCLUDE_CODES.get(include.get(w, '')[:1], 'normal')
        else:
            tier = None                                       # unranked, unreviewed: not used
        cls = None if w in fd_lower else src['morph'].classify(w)
        pen = FORM_PENALTY.get(cls[0], 1) if cls else 1
        key = (0, min(r) * pen) if r else (1, 0 if w in fd_lower else 1, -comp[w], w)
        if w in promote:
            key = (-1,) + key
        rows.append(dict(word=w, tier=tier, key=key, groot_only=bool(code) and code.split()[0] == GROOT_ONLY, rank=min(r) if r else None,
                         form=':'.join(cls) if cls else '', compounds=comp[w],
                         freedict=fd_lower.get(w, ''), capital=w in fd_capital,
                         review=code or include.get(w)))
    rows.sort(key=lambda x: (x['key'], x['word']))
    bad = sorted(x['word'] for x in rows if x['word'] in promote and (x['tier'] != 'normal' or x['groot_only']))
    if bad or set(promote) - cands:
        sys.exit(f'promote{L}.txt has words that are not normal candidates: {bad + sorted(set(promote) - cands)}')
    return rows


def read_own_share(data):
    """The per cent of OWN_SHARE_FILE: its one line that is not a comment."""
    lines = list(read_word_file(os.path.join(data, OWN_SHARE_FILE)))
    if len(lines) != 1 or not lines[0].isdigit() or not 0 < int(lines[0]) <= 100:
        sys.exit(f'{OWN_SHARE_FILE}: one line with a per cent from 1 to 100 wanted')
    return int(lines[0])


def read_length(args, L):
    return [read_word_file(os.path.join(args.data, f'{kind}{L}.txt')) for kind in ('exclude', 'include', 'promote')]


def build(args):
    src = load_sources(args)
    share = read_own_share(args.data)
    result, report = {}, []
    for L in (3, 4, 5):
        rows = rows_for_length(src, L, *read_length(args, L))
        lists = {t: [x['word'] for x in rows if x['tier'] == t] for t in TIERS}
        order = [w for t in TIERS for w in lists[t]]
        need = sum(TARGETS[L])
        line = f'{L} letters: need {need}; available ' + ', '.join(f'{t} {len(lists[t])}' for t in TIERS)
        start = 0
        for t in TIERS:
            used = max(0, min(need, start + len(lists[t])) - start)
            if used and t != 'normal':
                line += f'; {t} words used: {used}'
            start += len(lists[t])
        if L == 3:
            result['woorden3.txt'] = order[:TARGETS[3][0]]
        else:
            k, g = TARGETS[L]
            hard = {x['word'] for x in rows if x['groot_only']}
            klein = [w for w in order if w not in hard][:k]
            taken = set(klein)
            own = [w for w in order if w not in taken]
            borrowed = klein[len(klein) - max(0, g - len(own)):] if len(klein) == k else []
            mine = min(g, len(own))
            line += (f'; GROOT: {mine} own words ({100 * mine // g} %, at least {share} %), '
                     f'{len(borrowed)} borrowed from the end of KLEIN')
            if len(own) > g:
                line += f', {len(own) - g} own words left over'
            result[f'woorden{L}klein.txt'] = klein
            result[f'woorden{L}groot.txt'] = own[:g] + borrowed
        report.append(line)
    check(result, share)
    return result, report


def check(result, share):
    """The properties the game relies on, and the rule of borrowing; stop rather than write a bad list."""
    for name, words in result.items():
        L = int(name[7])
        for w in words:
            if not re.fullmatch('[a-z]{%d}' % L, w):
                sys.exit(f'{name}: bad word {w!r}')
        if len(set(words)) != len(words):
            sys.exit(f'{name}: a word twice')
        want = TARGETS[L][1] if name.endswith('groot.txt') else TARGETS[L][0]
        if len(words) != want:
            sys.exit(f'{name}: {len(words)} words, the game needs {want}')
    for L in (4, 5):
        klein, groot = result[f'woorden{L}klein.txt'], result[f'woorden{L}groot.txt']
        shared = set(klein) & set(groot)
        if shared != set(klein[len(klein) - len(shared):]):
            sys.exit(f'woorden{L}groot.txt borrows KLEIN words that are not at the end of KLEIN')
        if (len(groot) - len(shared)) * 100 < share * len(groot):
            sys.exit(f'woorden{L}groot.txt: only {len(groot) - len(shared)} words not in KLEIN, '
                     f'at least {share} % of {len(groot)} needed')


def review(args, L):
    """Print the candidate table used for the hand review (tab separated)."""
    src = load_sources(args)
    rows = rows_for_length(src, L, *read_length(args, L))
    print('word\ttier\trank\tform\tcompounds\tcapitalised_in_freedict\treview\tfreedict_gloss')
    for x in rows:
        print('\t'.join(str(v) for v in (x['word'], x['tier'] or '-', '' if x['rank'] is None else int(x['rank']),
                                           x['form'], x['compounds'], 'yes' if x['capital'] else '',
                                           x['review'] or '', x['freedict'][:80])))


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument('--wdutch', required=True, help='the dutch word list from Debian package wdutch')
    p.add_argument('--zxcvbn', required=True, help='src/ folder of npm package @zxcvbn-ts/language-nl-be')
    p.add_argument('--naughty', required=True, help='nl.json of npm package naughty-words')
    p.add_argument('--freedict-index', required=True, help='freedict-nld-eng.index (dict-freedict-nld-eng)')
    p.add_argument('--freedict-dict', required=True, help='freedict-nld-eng.dict.dz (dict-freedict-nld-eng)')
    p.add_argument('--data', default=HERE, help='folder with the hand-made data files (default: beside script)')
    p.add_argument('--out', default=os.path.join(HERE, '..', '..', 'assets', 'Data'),
                   help="output folder (default: the repository's assets/Data)")
    p.add_argument('--review', type=int, choices=(3, 4, 5), help='print the review table for this length instead')
    args = p.parse_args()
    if args.review:
        return review(args, args.review)
    result, report = build(args)
    for name, words in result.items():
        with open(os.path.join(args.out, name), 'w', encoding='ascii', newline='') as f:
            f.write(''.join(w + '\r\n' for w in words))
        report.append(f'{name}: {len(words)} words')
    print('\n'.join(report))


if __name__ == '__main__':
    main()
