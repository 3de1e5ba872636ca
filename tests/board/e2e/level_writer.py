"""Writes small boards as level definitions in the export form (the form the editor's
export writes and --level-file reads)."""

WALL = 105


class Level:
    def __init__(self, rows, cols, moves_goal=5, collectibles=0, exit_cell=None, exit_switch=None):
        self.rows, self.cols = rows, cols
        self.moves_goal, self.collectibles = moves_goal, collectibles
        self.grid = [[0] * cols for _ in range(rows)]
        self.bg = [[0] * cols for _ in range(rows)]
        for r in range(rows):
            for c in range(cols):
                if r in (0, rows - 1) or c in (0, cols - 1):
                    self.grid[r][c] = WALL
        self.snake = []          # (row, column), head first
        self.direction = 0
        self.switches = []       # (row, column, id, type, link number, [target ids])
        self.exits = []          # (row, column, id, switch id)
        self.doors = []          # (row, column, id, switch id, state)
        self.lasers = []         # (row, column, id, switch id, partner id, state, angle)
        self.door_moves = []     # (row, column, state)
        self.one_ways = []       # (row, column, dir)
        self.holes = []          # (row, column, id, partner id)
        self.next_id = 100041
        er, ec = exit_cell if exit_cell else (rows - 1, 1)
        sr, sc = exit_switch if exit_switch else (rows - 2, 1)
        self.grid[er][ec] = 210
        self.exits.append((er, ec, self.new_id(), -4))
        self.add_switch(sr, sc, 2)

    def new_id(self):
        self.next_id += 1
        return self.next_id

    def cell(self, r, c, code):
        self.grid[r][c] = code
        return self

    def add_switch(self, r, c, kind, link=-1, targets=()):
        i = self.new_id()
        self.switches.append((r, c, i, kind, link, list(targets)))
        return i

    def add_door(self, r, c, state=1, switch_id=-4):
        i = self.new_id()
        self.grid[r][c] = 61 if state == 0 else 161
        self.doors.append((r, c, i, switch_id, state))
        return i

    def add_laser_pair(self, a, b, angle_a, angle_b):
        ia, ib = self.new_id(), self.new_id()
        self.grid[a[0]][a[1]] = 240 + angle_a
        self.grid[b[0]][b[1]] = 240 + angle_b
        self.lasers.append((a[0], a[1], ia, -4, ib, 1, angle_a))
        self.lasers.append((b[0], b[1], ib, -4, -4, 1, angle_b))
        return ia, ib

    def add_hole_pair(self, a, b):
        ia, ib = self.new_id(), self.new_id()
        for (r, c) in (a, b):
            self.grid[r][c] = 50
        self.holes.append((a[0], a[1], ia, ib))
        self.holes.append((b[0], b[1], ib, ia))

    def add_door_move(self, r, c, state):
        self.grid[r][c] = 60 if state == 0 else 160
        self.door_moves.append((r, c, state))

    def add_one_way(self, r, c, d):
        self.grid[r][c] = 35 + d
        self.one_ways.append((r, c, d))

    def set_snake(self, cells, codes, direction):
        """cells head first; codes of the segments behind the head."""
        self.snake = list(cells)
        self.direction = direction
        r, c = cells[0]
        self.grid[r][c] = 1
        for (r, c), code in zip(cells[1:], codes):
            self.grid[r][c] = code

    def text(self):
        out = ["switch phase {\n"]
        out.append(f"case 0:growMode=0;gameSizeY={self.rows};gameSizeX={self.cols};"
                   f"collectibles={self.collectibles};movesGoal={self.moves_goal};break;\n")
        line = f"case 1:length={len(self.snake)};myDirection={self.direction};"
        for k, (r, c) in enumerate(self.snake):
            line += f"myX[{k}]={c};myY[{k}]={r};"
        out.append(line + "\n")
        for name, grid in (("gameGrid", self.grid), ("bgGrid", self.bg)):
            for r in range(self.rows):
                row = "".join(f"{name}[{r},{c}]={grid[r][c]};" for c in range(self.cols) if grid[r][c])
                if row:
                    out.append(row + "\n")
        out.append("break;\n")
        phase = [2]

        def count(n):
            out.append(f"case {phase[0]}:return({n});\n")
            phase[0] += 1

        def record(fields):
            out.append(f"case {phase[0]}:\n{fields}\nbreak;\n")
            phase[0] += 1

        count(len(self.switches))
        for (r, c, i, kind, link, targets) in self.switches:
            links = "".join(f"linkInfo[{k}]={t};" for k, t in enumerate(targets))
            record(f"xSpot={c};ySpot={r};\ninfo1={i};info2={kind};info3={len(targets)};info4={link};\n{links}")
        count(len(self.exits))
        for (r, c, i, s) in self.exits:
            record(f"xSpot={c};ySpot={r};\ninfo1={i};info2={s};")
        count(len(self.doors))
        for (r, c, i, s, state) in self.doors:
            record(f"xSpot={c};ySpot={r};\ninfo1={i};info2={s};info3={state};")
        count(len(self.lasers))
        for (r, c, i, s, p, state, angle) in self.lasers:
            record(f"xSpot={c};ySpot={r};\ninfo1={i};info2={s};info3={p};info4={state};info5={angle};")
        count(len(self.door_moves))
        for (r, c, state) in self.door_moves:
            record(f"xSpot={c};ySpot={r};info1={state};")
        count(len(self.one_ways))
        for (r, c, d) in self.one_ways:
            record(f"xSpot={c};ySpot={r};info1={d};")
        count(len(self.holes))
        for (r, c, i, p) in self.holes:
            record(f"xSpot={c};ySpot={r};info1={i};info2={p};")
        out.append("}")
        return "".join(out)


def fixture_a():
    """7 x 10, a snake of 3 heading right at (3,3), (3,2), (3,1)."""
    lv = Level(7, 10)
    lv.set_snake([(3, 3), (3, 2), (3, 1)], [74, 97], 1)
    lv.bg[1][1], lv.bg[1][8], lv.bg[5][1], lv.bg[5][8] = 401, 402, 404, 403
    return lv


def showcase():
    """A board with one of every thing the board draws, for the pictures."""
    lv = Level(12, 20, moves_goal=9, collectibles=1)
    # a snake of 9 with four bends
    cells = [(3, 6), (3, 5), (3, 4), (4, 4), (5, 4), (5, 3), (5, 2), (4, 2), (3, 2)]
    codes = [74, 89, 70, 85, 74, 79, 72, 99]
    lv.set_snake(cells, codes, 1)
    lv.cell(2, 9, 10).cell(2, 11, 11).cell(2, 13, 45).cell(4, 9, 40)
    lv.cell(8, 3, 120).cell(8, 6, 130).cell(8, 8, 131)
    lv.cell(9, 11, 150).cell(9, 12, 151).cell(9, 13, 152).cell(9, 14, 153).cell(9, 15, 154)
    # an inner wall island with rounded pieces
    lv.cell(6, 9, 110).cell(7, 9, 116).cell(7, 10, 111)
    lv.cell(6, 12, 118)
    # a vertical beam between two heads, and a horizontal one
    lv.add_laser_pair((0, 16), (5, 16), 2, 0)
    for r, code in ((1, 140), (2, 141), (3, 141), (4, 142)):
        lv.cell(r, 16, code)
        lv.bg[r][16] = code + 280
    lv.add_laser_pair((7, 13), (7, 18), 1, 3)
    for c, code in ((14, 143), (15, 144), (16, 144), (17, 145)):
        lv.cell(7, c, code)
        lv.bg[7][c] = code + 280
    door = lv.add_door(5, 11, state=1)
    lv.add_switch(4, 11, 0, link=0, targets=[door])
    lv.add_switch(3, 11, 1)
    lv.cell(3, 11, 40)   # a block resting on the held switch
    lv.add_door_move(10, 3, 0)
    lv.add_door_move(10, 4, 1)
    lv.add_one_way(10, 6, 0)
    lv.add_one_way(10, 7, 1)
    lv.add_hole_pair((10, 9), (10, 12))
    lv.bg[1][1], lv.bg[1][18], lv.bg[10][1], lv.bg[10][18] = 401, 402, 404, 403
    return lv
