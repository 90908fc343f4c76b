// prueba_placa.h - a synthetic slab job for the tests of the slab road:
// one rectangular solid slab panel under a uniform load, on one storey or
// repeated over the storeys of one group or over several groups,
// each edge held as the test says (simply supported, clamped or free), as
// the pre-processor would hand it over in PRULOS.TMP, with the
// node-change file CAMBNUD.TMP that goes with it.
//
// The slab lies on a grid of n x m cells (a / n by b / m, from the plan's
// origin) whose lines pass through its edges, four cells from the origin
// (the mesh's limits two cells round it), so every grid node on an edge
// is a node of the hand-over, held when either of its edges is.  None is a building node: a held one is one of
// the slab's own new nodes, as the pre-processor numbers the nodes of the
// beams inside a slab, with its restraint; a free one is no node.  The
// slab hangs from nothing but those restraints, so whatever building the
// solver files hold, the slab's results are those of the plate alone.
//
// The hand-over's head (job name, language, hypotheses, modes, code) is
// taken as it is from a file the pre-processor wrote for the same job, so
// the slab model's checks against the solver files pass; the rest is
// written by prueba_graba_prulos.h.  No program links it.
#pragma once

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_graba_prulos.h"

// An edge: 'S' simply supported, 'E' clamped (empotrado), 'L' free (libre).
// A held edge's nodes have their deflection and rotations held ('A'); its
// side's fixity coefficient is 0 when simply supported (the bars that
// reach it turn freely there) and 1 when clamped.  A free edge's side has
// 1 (nothing reaches it).
struct PlacaPrueba {
    double a = 4.0, b = 4.0;           // sides along X and Y, m
    unsigned n = 16, m = 16;           // cells along X and Y
    double canto = 0.20;               // m
    double q = 1.0;                    // uniform load, t/m2
    unsigned hipotesis = 0;            // the solver hypothesis that carries it
    char borde[4] = {'S', 'S', 'S', 'S'};   // edges: low Y, high X, high Y, low X
    unsigned grupos = 1, plantas = 1;  // floor groups of the plate, storeys a group (3 m apart)
    double balasto = 0;                // subgrade modulus under the plate, t/m3 (0: none)
    // Free edges half a cell outside the plate's last grid line, as a
    // drawn slab's edge usually lies: every grid line then stands for a
    // whole cell-wide strip (the plate is a + dx or b + dy wide across a
    // free edge pair), and its free edge nodes are not listed.
    bool libresEntreLineas = false;
};

namespace prueba_placa_detalle {
inline char coaccion(char borde) { return borde == 'S' || borde == 'E' ? 'A' : 'N'; }
inline std::vector<std::string> lineas(const std::string &t)
{
    std::vector<std::string> v;
    std::istringstream in(t);
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}
}   // namespace prueba_placa_detalle

// The grid nodes of the slab's edges, low Y first, row by row: a held
// one carries the pre-processor's number k (1, 2, ... in this order) that
// the node-change file turns into the slab's own new node -k; a free one
// carries 0.  With the free edges between grid lines, a free edge's nodes
// are where it crosses the grid lines, half a cell outside the plate's
// last line, and a held edge that meets one runs on to it: that end is
// held too.
struct PlacaNudoBorde {
    double i, j;   // in cells from the plate's first grid node
    char coaccion;
    unsigned long long numero;
};
inline std::vector<PlacaNudoBorde> prueba_placa_nudos_borde(const PlacaPrueba &p)
{
    using namespace prueba_placa_detalle;
    const double fuera[4] = {p.libresEntreLineas && p.borde[0] == 'L' ? -0.5 : 0.0,
                             p.libresEntreLineas && p.borde[1] == 'L' ? p.n + 0.5 : p.n,
                             p.libresEntreLineas && p.borde[2] == 'L' ? p.m + 0.5 : p.m,
                             p.libresEntreLineas && p.borde[3] == 'L' ? -0.5 : 0.0};
    // the rows and columns the edges lie on: the grid's, and the free
    // edges' own between grid lines
    std::vector<double> filas, columnas;
    if (fuera[0] < 0) filas.push_back(fuera[0]);
    for (unsigned j = 0; j <= p.m; j++) filas.push_back(j);
    if (fuera[2] > p.m) filas.push_back(fuera[2]);
    if (fuera[3] < 0) columnas.push_back(fuera[3]);
    for (unsigned i = 0; i <= p.n; i++) columnas.push_back(i);
    if (fuera[1] > p.n) columnas.push_back(fuera[1]);
    std::vector<PlacaNudoBorde> v;
    unsigned long long k = 0;
    for (double j : filas)
        for (double i : columnas) {
            const bool enBorde[4] = {j == fuera[0], i == fuera[1], j == fuera[2], i == fuera[3]};
            if (!enBorde[0] && !enBorde[1] && !enBorde[2] && !enBorde[3]) continue;
            // a free edge's point between grid lines both ways is no crossing
            if ((i != std::floor(i)) && (j != std::floor(j))) continue;
            char c = 'N';
            for (int b = 0; b < 4; b++)
                if (enBorde[b] && coaccion(p.borde[b]) == 'A') c = 'A';
            v.push_back({i, j, c, c == 'N' ? 0 : ++k});
        }
    return v;
}

// The hand-over of the plate, with the head of `entregaDelPreproceso`
// (empty when that file has no sound head).
inline std::string prueba_placa_prulos(const PlacaPrueba &p, const std::string &entregaDelPreproceso)
{
    using namespace prueba_placa_detalle;
    const std::vector<std::string> previa = lineas(entregaDelPreproceso);
    if (previa.size() < 3) return "";
    const unsigned F = (unsigned)std::strtoul(previa[2].c_str(), nullptr, 10);
    const size_t cabecera = 7 + F + 3;   // up to the code line and the one after it
    if (F == 0 || previa.size() < cabecera || p.hipotesis >= F || p.n == 0 || p.m == 0) return "";

    pgp_fichero_t f;
    f.hipotesis.assign(F, "1");   // the head is replaced below
    pgp_grupo_t &g = f.grupos[0];
    pgp_malla_t &ma = g.mallas[0];
    const double dx = p.a / p.n, dy = p.b / p.m;
    ma.BaseX = ma.BaseY = 0, ma.OrgX = ma.OrgY = 0;
    ma.lenX = dx, ma.lenY = dy, ma.divX = ma.divY = "1";
    // contours in grid coordinates, the nodes in plan ones
    const double n = p.n, m = p.m;
    ma.limites = {{{2, 2}, {n + 6, 2}, {n + 6, m + 6}, {2, m + 6}}};
    pgp_losa_t &l = ma.losas[0];
    l.canto = p.canto;
    l.modulo_balasto = p.balasto;
    l.CoefEmpContorno = 1;   // each side's own coefficient stands
    l.cargaSuperficial.assign(F, 0.0);
    l.cargaSuperficial[p.hipotesis] = p.q;
    l.cargas.assign(F, pgp_hip_t{});
    auto coef = [&](int k) { return p.borde[k] == 'S' ? 0.0 : 1.0; };
    auto fuera = [&](int k) { return p.libresEntreLineas && p.borde[k] == 'L' ? 0.5 : 0.0; };
    const double x0 = 4 - fuera(3), x1 = n + 4 + fuera(1), y0 = 4 - fuera(0), y1 = m + 4 + fuera(2);
    l.contornos = {{{x0, y0, 'E', coef(0)}, {x1, y0, 'E', coef(1)}, {x1, y1, 'E', coef(2)}, {x0, y1, 'E', coef(3)}}};
    for (const PlacaNudoBorde &b : prueba_placa_nudos_borde(p)) {
        pgp_nudo_t nd;
        nd.x = nd.xNudo = (4 + b.i) * dx, nd.y = nd.yNudo = (4 + b.j) * dy;
        nd.nudo = b.numero;
        nd.c1 = nd.c2 = b.coaccion == 'A' ? 'S' : 'N';
        l.nudos.push_back(nd);
    }
    // the same plate in every group, on every storey of it
    const pgp_grupo_t uno = g;
    f.grupos.clear();
    for (unsigned k = 0; k < p.grupos; k++) {
        f.grupos.push_back(uno);
        f.grupos.back().cotas.clear();
        for (unsigned s = 0; s < p.plantas; s++) f.grupos.back().cotas.push_back(3.0 * (k * p.plantas + s + 1));
    }
    const std::vector<std::string> nueva = lineas(prueba_graba_prulos(f));
    std::string t;
    for (size_t k = 0; k < nueva.size(); k++) t += (k < cabecera ? previa[k] : nueva[k]) + "\r\n";
    return t;
}

// CAMBNUD.TMP of the plate's groups, one block a group: the held edge nodes
// k become the slab's new nodes -(r + k), r the new nodes of the groups
// before on all their storeys (the pre-processor's numbering).
inline std::string prueba_placa_cambnud(const PlacaPrueba &p)
{
    std::string t;
    unsigned long long reservados = 0;
    for (unsigned g = 0; g < p.grupos; g++) {
        std::string l;
        unsigned n = 0;
        for (const PlacaNudoBorde &b : prueba_placa_nudos_borde(p))
            if (b.numero != 0) l += std::to_string(b.numero) + " -" + std::to_string(reservados + b.numero) + "\r\n", n++;
        t += std::to_string(n) + "\r\n" + l;
        reservados += (unsigned long long)n * p.plantas;
    }
    return t;
}

// The values of the pre-processor's bar-node block (PARAMETR.PRV's S) the
// plate needs: three a held node on every storey of every group.
inline unsigned long long prueba_placa_valores_barra(const PlacaPrueba &p)
{
    unsigned long long n = 0;
    for (const PlacaNudoBorde &b : prueba_placa_nudos_borde(p)) n += b.numero != 0;
    return 3 * n * p.grupos * p.plantas;
}
