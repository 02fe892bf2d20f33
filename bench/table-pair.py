# The table benches' input pair: 100,000 rows x 20 columns, 1 % of the cells changed, 0.5 % of the rows
# inserted or deleted, two columns moved.   python3 bench/table-pair.py A.csv B.csv
import random, sys
random.seed(7)
rows, cols = 100000, 20
def cell():
    return "".join(random.choice("abcdefghijklmnopqrstuvwxyz0123456789") for _ in range(random.randint(3, 9)))
header = ["col%d" % (c + 1) for c in range(cols)]
table = [[cell() for _ in range(cols)] for _ in range(rows)]
other = [row[:] for row in table]
for _ in range(rows * cols // 100):                       # 1 % of the cells changed
    other[random.randrange(rows)][random.randrange(cols)] = cell()
for _ in range(rows // 400):                              # 0.25 % deleted, 0.25 % inserted
    del other[random.randrange(len(other))]
for _ in range(rows // 400):
    other.insert(random.randrange(len(other)), [cell() for _ in range(cols)])
order = list(range(cols))                                 # two columns moved
order.insert(0, order.pop(9))
order.append(order.pop(3))
with open(sys.argv[1], "w") as f:
    f.write(",".join(header) + "\n")
    for row in table:
        f.write(",".join(row) + "\n")
with open(sys.argv[2], "w") as f:
    f.write(",".join(header[i] for i in order) + "\n")
    for row in other:
        f.write(",".join(row[i] for i in order) + "\n")
