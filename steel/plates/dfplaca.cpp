// dfplaca.cpp - thin rectangular plates by finite differences (see dfplaca.h).
//
// The equation of an unknown node is the 13-point biharmonic stencil.  A
// stencil point outside the grid (a ghost point) is replaced by a
// combination of other points taken from the side conditions, recursively:
//   - first ghost line: clamped w(-1) = w(1); supported w(-1) = -w(1); free
//     (zero moment) w(-1) = 2 w(0) - w(1) - nu (hn/ht)^2 (w(0,t+1) - 2 w(0,t)
//     + w(0,t-1));
//   - second ghost line, beyond a free side only (zero Kirchhoff shear), with
//     k = (2 - nu) (hn/ht)^2: w(-2) = w(2) - 2 (1+k) w(1) + 2 (1+k) w(-1)
//     + k (w(1,t+1) + w(1,t-1) - w(-1,t+1) - w(-1,t-1));
//   - the ghost one step outside a corner between two free sides, from the
//     zero twist there: w(-1,-1) = w(1,-1) + w(-1,1) - w(1,1).
// On the left and right sides the nu term of a free side is left out at a
// corner node whose lower (upper) side carries no moment: written there it
// would call the lower (upper) rule back; the lower and upper sides always
// write it, and at such a corner it cancels through the left or right
// ghost values.
#define MODULO_FUENTE "dfplaca (PLACANCL)"
#include "dfplaca.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "veassert.h"
#include "velkmatr.h"
#include "velkmsg.h"

namespace {

// These values index Malla::lados and select the local frame in punto, so the order in which the
// constructor fills the array must match them.
enum { INFERIOR = 0, DERECHO = 1, SUPERIOR = 2, IZQUIERDO = 3 };

// Limits how deep ghost points may be replaced by other ghost points, so that side rules that call
// each other end in an assertion instead of endless recursion.
const int MAX_RECURSION = 10;

BOOL lado_valido(int lado)
{
    if (lado == LADO_LIBRE || lado == LADO_APOYADO || lado == LADO_EMPOTRADO) return CIERTO;
    ERROR_INTERNO();
    return FALSO;
}

// The grid of one panel and its unknown numbering.
struct Malla {
    // One more point than divisions in each direction, so the far sides lie at i = nx - 1 and j =
    // ny - 1.
    int nx = 0, ny = 0;   // points per direction
    int lados[4] = {0, 0, 0, 0};
    double hx = 0., hy = 0., nu = 0.;
    std::vector<int> incognita;   // per node, -1 when held
    int num_incognitas = 0;

    // Numbers the unknowns row by row from the lower side, left to right. With 4 x 4 divisions and
    // four clamped sides, the 25 nodes leave 9 unknowns: node (1,1) is number 0 and node (3,3)
    // number 8. With four free sides all 25 are unknown.
    Malla(double lx, double ly, uint16_t div_x, uint16_t div_y, int inferior, int derecho, int superior,
          int izquierdo, double poisson)
    {
        nx = div_x + 1;
        ny = div_y + 1;
        lados[INFERIOR] = inferior;
        lados[DERECHO] = derecho;
        lados[SUPERIOR] = superior;
        lados[IZQUIERDO] = izquierdo;
        hx = div_x > 0 ? lx / div_x : 0.;
        hy = div_y > 0 ? ly / div_y : 0.;
        nu = poisson;
        incognita.assign(static_cast<size_t>(nx) * static_cast<size_t>(ny), -1);
        for (int j = 0; j < ny; j++)
            for (int i = 0; i < nx; i++)
                if (indeterminado(i, j)) incognita[static_cast<size_t>(j * nx + i)] = num_incognitas++;
    }

    BOOL libre(int lado) const { return lados[lado] == LADO_LIBRE ? CIERTO : FALSO; }

    // Tells whether the node's deflection is an unknown. A node on one side is free to move when
    // that side is free; a corner needs both of its sides free, since either one being supported
    // or clamped holds it at zero.
    BOOL indeterminado(int i, int j) const
    {
        const bool izq = i == 0, der = i == nx - 1, inf = j == 0, sup = j == ny - 1;
        const int bordes = izq + der + inf + sup;
        if (bordes == 0) return CIERTO;
        if (bordes == 1) {
            const int lado = izq ? IZQUIERDO : der ? DERECHO : inf ? INFERIOR : SUPERIOR;
            return libre(lado);
        }
        const int lado_x = izq ? IZQUIERDO : DERECHO, lado_y = inf ? INFERIOR : SUPERIOR;
        return libre(lado_x) && libre(lado_y) ? CIERTO : FALSO;
    }

    bool en_malla(int i, int j) const { return i >= 0 && i < nx && j >= 0 && j < ny; }
    // Takes grid nodes without a range check: ghost points must go through expande first. A result
    // of -1 means that the deflection is zero, not that the node is missing.
    int numero(int i, int j) const { return incognita[static_cast<size_t>(j * nx + i)]; }

    // Node of a side in its own frame: k steps inwards from the side line
    // (negative outside), t along it.
    void punto(int lado, int k, int t, int *i, int *j) const
    {
        // For example, with nx = 5, the right side at k = -1 and t = 2 is the point (5,2), the
        // first ghost outside that side, and k = 1 is (3,2), its mirror image. This lets one set
        // of rules serve the four sides.
        switch (lado) {
        case INFERIOR: *i = t; *j = k; break;
        case SUPERIOR: *i = t; *j = ny - 1 - k; break;
        case IZQUIERDO: *i = k; *j = t; break;
        default: *i = nx - 1 - k; *j = t; break;
        }
    }
    // hn is the spacing across the side and ht the one along it. With hx = 0.1 and hy = 0.05 the
    // ratio is 0.25 on the lower and upper sides and 4 on the left and right ones.
    double relacion(int lado) const   // (hn / ht)^2
    {
        const double r = (lado == INFERIOR || lado == SUPERIOR) ? hy / hx : hx / hy;
        return r * r;
    }
    int extension(int lado) const { return (lado == INFERIOR || lado == SUPERIOR) ? nx : ny; }
};

// Hands f(i, j, factor) the grid nodes whose combination gives the value at
// (i, j), ghost points replaced by the side rules.  lectura: the reading of
// the results, which asks only for the first ghost line along a side and
// always writes the nu term of a free side.
template <class F>
void expande(const Malla &m, int i, int j, double v, bool lectura, int profundidad, F &f)
{
    // At the limit the term is reported and dropped, so nothing is handed to f for it.
    if (profundidad >= MAX_RECURSION) {
        ASERTO_TEXTO(FALSO, lectura ? "veces_recursivo < 10" : "veces_llamado < 10");
        return;
    }
    // The recursion ends at a grid node, held or not. The same node can be handed over several
    // times through different ghosts, so f has to add the factors up and not overwrite them.
    if (m.en_malla(i, j)) {
        f(i, j, v);
        return;
    }
    const int p = profundidad + 1;
    // Goes back through expande because the point named by a rule may itself be a ghost; the
    // factor is multiplied along the way down.
    auto valor = [&](int lado, int k, int t, double factor) {
        int a, b;
        m.punto(lado, k, t, &a, &b);
        expande(m, a, b, v * factor, lectura, p, f);
    };
    auto primera = [&](int lado, int t) {
        if (!lado_valido(m.lados[lado])) return;
        switch (m.lados[lado]) {
        case LADO_EMPOTRADO: valor(lado, 1, t, 1.); return;
        case LADO_APOYADO: valor(lado, 1, t, -1.); return;
        default: break;
        }
        // The free rule. With nu = 0.3 and square cells c is -0.3, so the ghost equals 2.6 w(0,t)
        // - w(1,t) - 0.3 w(0,t+1) - 0.3 w(0,t-1).
        valor(lado, 0, t, 2.);
        valor(lado, 1, t, -1.);
        bool con_poisson = true;
        // At a corner of two free sides the left rule would ask for (0,-1), whose lower rule asks
        // for (-1,0) again. The reading of results can keep the term: at a corner it asks for
        // ghosts only if at least one of the two sides is clamped, and the clamped rule ends the
        // chain by mirroring.
        if (!lectura && (lado == IZQUIERDO || lado == DERECHO)) {
            if (t == 0 && condicion_flector_nulo(m.lados[INFERIOR])) con_poisson = false;
            if (t == m.ny - 1 && condicion_flector_nulo(m.lados[SUPERIOR])) con_poisson = false;
        }
        if (con_poisson) {
            const double c = -m.nu * m.relacion(lado);
            valor(lado, 0, t + 1, c);
            valor(lado, 0, t, -2. * c);
            valor(lado, 0, t - 1, c);
        }
    };
    // Reached from a corner node's equation, directly or through the second ghost line. A corner
    // has an equation only when both of its sides are free, which is what the assertion requires.
    // The two ghosts beside the corner are then expanded by the first-line rules.
    auto esquina = [&](int lado_x, int lado_y) {
        ASERTO_TEXTO(condicion_torsor_nulo(m.lados[lado_x]) && condicion_torsor_nulo(m.lados[lado_y]),
                     "condicion_torsor_nulo(lado)");
        if (!condicion_torsor_nulo(m.lados[lado_x]) || !condicion_torsor_nulo(m.lados[lado_y])) return;
        const int ci = lado_x == IZQUIERDO ? 0 : m.nx - 1, si = lado_x == IZQUIERDO ? 1 : -1;
        const int cj = lado_y == INFERIOR ? 0 : m.ny - 1, sj = lado_y == INFERIOR ? 1 : -1;
        expande(m, ci + si, cj - sj, v, lectura, p, f);
        expande(m, ci - si, cj + sj, v, lectura, p, f);
        expande(m, ci + si, cj + sj, -v, lectura, p, f);
    };
    // Only a node lying on the side has a stencil point two steps outside, and it has an equation
    // only if the side is free. With nu = 0.3 and square cells k is 1.7, so the factors of w(1,t)
    // and w(-1,t) are -5.4 and 5.4. The terms at k = -1 are ghosts too and are expanded in turn.
    auto segunda = [&](int lado, int t) {
        ASERTO_TEXTO(condicion_cortante_nulo(m.lados[lado]) && condicion_torsor_nulo(m.lados[lado]),
                     "condicion_cortante_nulo(lado)");
        if (!condicion_cortante_nulo(m.lados[lado])) return;
        const double k = (2. - m.nu) * m.relacion(lado);
        valor(lado, 2, t, 1.);
        valor(lado, 1, t, -2. * (1. + k));
        valor(lado, -1, t, 2. * (1. + k));
        valor(lado, 1, t + 1, k);
        valor(lado, 1, t - 1, k);
        valor(lado, -1, t + 1, -k);
        valor(lado, -1, t - 1, -k);
    };

    // Chooses the rule from the position: beside a side, diagonally outside a corner, or two steps
    // out. With lectura set, the last two are not accepted and fall through to the final
    // assertion.
    if (i == -1 || i == m.nx) {
        const int lado_x = i == -1 ? IZQUIERDO : DERECHO;
        if (j >= 0 && j < m.ny) {
            primera(lado_x, j);
            return;
        }
        if (!lectura && (j == -1 || j == m.ny)) {
            esquina(lado_x, j == -1 ? INFERIOR : SUPERIOR);
            return;
        }
    } else if (j == -1 || j == m.ny) {
        if (i >= 0 && i < m.nx) {
            primera(j == -1 ? INFERIOR : SUPERIOR, i);
            return;
        }
    } else if (!lectura && (i == -2 || i == m.nx + 1) && j >= 0 && j < m.ny) {
        segunda(i == -2 ? IZQUIERDO : DERECHO, j);
        return;
    } else if (!lectura && (j == -2 || j == m.ny + 1) && i >= 0 && i < m.nx) {
        segunda(j == -2 ? INFERIOR : SUPERIOR, i);
        return;
    }
    ASERTO_TEXTO(FALSO, "punto fuera de la malla");
}

// The result depends on the divisions, the lengths and the side kinds; the conditions on nu, E,
// the thickness and the cell shape are asserted without changing it. The spacings are worked out
// after the divisions have been tested, so there is no division by zero.
BOOL comprueba_modelo(double lx, double ly, uint16_t div_x, uint16_t div_y, int inferior, int derecho,
                      int superior, int izquierdo, double E, double nu, double t)
{
    ASERTO(div_x >= 2);
    ASERTO(div_x < 100);
    ASERTO(div_y >= 2);
    ASERTO(div_y < 100);
    ASERTO(nu > 0. && nu < 0.5);
    ASERTO(E > 0.);
    ASERTO(t > 0. && t < lx && t < ly);
    if (div_x < 2 || div_x >= 100 || div_y < 2 || div_y >= 100 || !(lx > 0.) || !(ly > 0.)) return FALSO;
    const double hx = lx / div_x, hy = ly / div_y;
    ASERTO(hx > 0.1 * hy && hy > 0.1 * hx);
    return lado_valido(inferior) && lado_valido(derecho) && lado_valido(superior) && lado_valido(izquierdo);
}

}  // namespace

// These five predicates hold the statics of each side kind: clamped has no deflection and no
// rotation, supported no deflection and no moment, free no moment, shear or twist. An unknown kind
// raises the internal error and answers FALSO to all of them.
BOOL condicion_desplazamiento_nulo(int lado) { return lado_valido(lado) && lado != LADO_LIBRE ? CIERTO : FALSO; }
BOOL condicion_giro_nulo(int lado) { return lado_valido(lado) && lado == LADO_EMPOTRADO ? CIERTO : FALSO; }
BOOL condicion_flector_nulo(int lado) { return lado_valido(lado) && lado != LADO_EMPOTRADO ? CIERTO : FALSO; }
BOOL condicion_cortante_nulo(int lado) { return lado_valido(lado) && lado == LADO_LIBRE ? CIERTO : FALSO; }
BOOL condicion_torsor_nulo(int lado) { return lado_valido(lado) && lado == LADO_LIBRE ? CIERTO : FALSO; }

// E t^3 / (12 (1 - nu^2)), the bending stiffness per unit width. For E = 2.1e11, nu = 0.3 and t =
// 0.02 it is 1.68e6 / 10.92, about 153846, in units that follow those of E and t.
double dfplaca_rigidez_placa(double modulo_elasticidad, double modulo_poisson, double espesor_placa)
{
    return modulo_elasticidad * espesor_placa * espesor_placa * espesor_placa /
           (12. * (1. - modulo_poisson * modulo_poisson));
}

// Unit lengths and an arbitrary nu are enough, because the numbering depends only on the divisions
// and the side kinds.
uint32_t dfplaca_num_incognitas(uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                int lado_derecho, int lado_superior, int lado_izquierdo)
{
    const Malla m(1., 1., num_divisiones_x, num_divisiones_y, lado_inferior, lado_derecho, lado_superior,
                  lado_izquierdo, 0.3);
    return static_cast<uint32_t>(m.num_incognitas);
}

// Returns a new square matrix that the caller must release, or NULL when the model is rejected or
// the number of unknowns is outside the limits. Row and column numbers are those of Malla, so the
// load vector has to be built with the same divisions and sides.
vmatr_matriz_t *dfplaca_matriz_coeficientes(double longitud_lado_x, double longitud_lado_y,
                                            uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                            int lado_derecho, int lado_superior, int lado_izquierdo,
                                            double modulo_elasticidad, double modulo_poisson, double espesor_placa)
{
    if (!comprueba_modelo(longitud_lado_x, longitud_lado_y, num_divisiones_x, num_divisiones_y, lado_inferior,
                          lado_derecho, lado_superior, lado_izquierdo, modulo_elasticidad, modulo_poisson,
                          espesor_placa))
        return NULL;
    const Malla m(longitud_lado_x, longitud_lado_y, num_divisiones_x, num_divisiones_y, lado_inferior, lado_derecho,
                  lado_superior, lado_izquierdo, modulo_poisson);
    ASERTO(m.num_incognitas < 1000);
    ASERTO(m.num_incognitas < DFPLACA_MAX_INCOGNITAS);
    if (m.num_incognitas <= 0 || m.num_incognitas >= DFPLACA_MAX_INCOGNITAS) return NULL;
    const uint16_t n = static_cast<uint16_t>(m.num_incognitas);
    vmatr_matriz_t *matriz = vmatr_crea_matriz(n, n);
    const double D = dfplaca_rigidez_placa(modulo_elasticidad, modulo_poisson, espesor_placa);
    // The scales of the three terms of D (wxxxx + 2 wxxyy + wyyyy). Each equation therefore
    // balances a load per unit area, which is why point loads are divided by an area before they
    // enter the vector.
    const double a = D / std::pow(m.hx, 4.), b = D / std::pow(m.hy, 4.), c = D / (m.hx * m.hx * m.hy * m.hy);
    // Nodes are visited in the order in which Malla numbered them, so this counter equals the
    // node's unknown number. Changing one loop order without the other would put equations in the
    // wrong rows.
    int fila = 0;
    for (int j = 0; j < m.ny; j++)
        for (int i = 0; i < m.nx; i++) {
            if (m.numero(i, j) < 0) continue;
            const uint16_t r = static_cast<uint16_t>(fila);
            // Terms on held nodes are dropped because their deflection is zero. The others are
            // added, since ghosts fold back onto real nodes: at i = 1 the point i - 2 returns to
            // the node itself, turning its 6a into 7a beside a clamped side and 5a beside a
            // supported one.
            auto suma = [&](int pi, int pj, double v) {
                const int col = m.numero(pi, pj);
                if (col >= 0) vmatr_suma_coef_matriz(matriz, r, static_cast<uint16_t>(col), v);
            };
            auto anyade = [&](int di, int dj, double v) { expande(m, i + di, j + dj, v, false, 0, suma); };
            // The three groups are the x, y and mixed derivatives. Away from the sides with square
            // cells, where a = b = c, they add up to the usual 20 at the centre, -8 at the
            // neighbours, 2 on the diagonals and 1 two steps away.
            anyade(0, 0, 6. * a);
            anyade(1, 0, -4. * a);
            anyade(-1, 0, -4. * a);
            anyade(2, 0, a);
            anyade(-2, 0, a);
            anyade(0, 0, 6. * b);
            anyade(0, 1, -4. * b);
            anyade(0, -1, -4. * b);
            anyade(0, 2, b);
            anyade(0, -2, b);
            anyade(1, 1, 2. * c);
            anyade(0, 1, -4. * c);
            anyade(-1, 1, 2. * c);
            anyade(1, -1, 2. * c);
            anyade(0, -1, -4. * c);
            anyade(-1, -1, 2. * c);
            anyade(1, 0, -4. * c);
            anyade(0, 0, 8. * c);
            anyade(-1, 0, -4. * c);
            fila++;
        }
    ASERTO_TEXTO(fila == m.num_incognitas, "contador_ecuaciones == num_incognitas");
    return matriz;
}

// Creates the single-column vector, released by the caller, to which dfplaca_suma_carga_puntual
// adds the loads one by one. Returns NULL when there are no unknowns or too many.
vmatr_matriz_t *dfplaca_vector_cargas(uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                      int lado_derecho, int lado_superior, int lado_izquierdo)
{
    const uint32_t n = dfplaca_num_incognitas(num_divisiones_x, num_divisiones_y, lado_inferior, lado_derecho,
                                              lado_superior, lado_izquierdo);
    ASERTO(n > 0 && n < DFPLACA_MAX_INCOGNITAS);
    if (n == 0 || n >= DFPLACA_MAX_INCOGNITAS) return NULL;
    return vmatr_crea_matriz(static_cast<uint16_t>(n), 1);
}

// Shares the load among the corners of the cell that contains it and adds each share, as a
// pressure, to that node's equation. Calls accumulate, so several loads can go into the same
// vector.
void dfplaca_suma_carga_puntual(vmatr_matriz_t *vector_carga, double longitud_lado_x, double longitud_lado_y,
                                uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                int lado_derecho, int lado_superior, int lado_izquierdo, double coord_x_carga,
                                double coord_y_carga, double valor_carga)
{
    ASERTO(vector_carga != NULL);
    ASERTO(std::fabs(valor_carga) > 0.);
    ASERTO(coord_x_carga >= 0. && coord_x_carga <= longitud_lado_x);
    ASERTO(coord_y_carga >= 0. && coord_y_carga <= longitud_lado_y);
    if (vector_carga == NULL || num_divisiones_x < 1 || num_divisiones_y < 1) return;
    const Malla m(longitud_lado_x, longitud_lado_y, num_divisiones_x, num_divisiones_y, lado_inferior, lado_derecho,
                  lado_superior, lado_izquierdo, 0.3);
    ASERTO(vmatr_num_filas_matriz(vector_carga) == m.num_incognitas && vmatr_num_columnas_matriz(vector_carga) == 1);
    if (vmatr_num_filas_matriz(vector_carga) != m.num_incognitas || vmatr_num_columnas_matriz(vector_carga) != 1)
        return;

    // the cell: rows from the bottom, cells from the left, the first that holds the load
    int ci = -1, cj = -1;
    double x0 = 0., y0 = 0.;
    double y = 0.;
    // Both ends of a cell are included, so a load on a line shared by two cells goes to the lower
    // or left one, which is met first.
    for (int j = 0; j < num_divisiones_y && ci < 0; j++, y += m.hy) {
        double x = 0.;
        for (int i = 0; i < num_divisiones_x; i++, x += m.hx)
            if (x <= coord_x_carga && coord_x_carga <= x + m.hx && y <= coord_y_carga && coord_y_carga <= y + m.hy) {
                ci = i;
                cj = j;
                x0 = x;
                y0 = y;
                break;
            }
    }
    if (ci < 0) {   // rounding at the far sides
        // A load at the far side gives a quotient equal to the number of divisions; the minimum
        // brings it back to the last cell.
        ci = std::min(static_cast<int>(coord_x_carga / m.hx), num_divisiones_x - 1);
        cj = std::min(static_cast<int>(coord_y_carga / m.hy), num_divisiones_y - 1);
        x0 = ci * m.hx;
        y0 = cj * m.hy;
    }

    // the shares of the corners: lower-left, lower-right, upper-left, upper-right
    const int esq_i[4] = {ci, ci + 1, ci, ci + 1}, esq_j[4] = {cj, cj, cj + 1, cj + 1};
    double partes[4] = {0., 0., 0., 0.};
    const double tol = 0.0001;
    // A load on a node must go to it whole. The sharing formula below would not do that: at xi =
    // eta = 0 it gives the corners 1/2, 1/4, 1/4 and 0 of the load. The tolerance is an absolute
    // length, not a fraction of the cell.
    int entera = -1;
    for (int k = 0; k < 4 && entera < 0; k++)
        if (std::fabs(coord_x_carga - esq_i[k] * m.hx) < tol && std::fabs(coord_y_carga - esq_j[k] * m.hy) < tol)
            entera = k;
    if (entera >= 0)
        partes[entera] = valor_carga;
    else {
        // For a load of 8 at xi = 0.25 and eta = 0.5 the shares are 2.5, 1.5, 2.5 and 1.5, which
        // add up to 8.
        const double xi = (coord_x_carga - x0) / m.hx, eta = (coord_y_carga - y0) / m.hy;
        partes[0] = valor_carga / 4. * ((1. - xi) + (1. - eta));
        partes[1] = valor_carga / 4. * (xi + (1. - eta));
        partes[2] = valor_carga / 4. * ((1. - xi) + eta);
        partes[3] = valor_carga / 4. * (xi + eta);
    }
    ASERTO(std::fabs(partes[0] + partes[1] + partes[2] + partes[3] - valor_carga) < 1e-8);
    for (int k = 0; k < 4; k++) {
        // A share that falls on a held node goes straight into the support and has no equation to
        // enter.
        const int n = m.numero(esq_i[k], esq_j[k]);
        if (n < 0 || partes[k] == 0.) continue;
        const bool borde_x = esq_i[k] == 0 || esq_i[k] == m.nx - 1, borde_y = esq_j[k] == 0 || esq_j[k] == m.ny - 1;
        // The plate area belonging to the node: a whole cell inside, half on a side, a quarter at
        // a corner. With 0.1 x 0.1 cells, a share of 10 becomes 1000, 2000 or 4000.
        double area = m.hx * m.hy;
        if (borde_x && borde_y)
            area /= 4.;
        else if (borde_x || borde_y)
            area /= 2.;
        vmatr_suma_coef_matriz(vector_carga, static_cast<uint16_t>(n), 0, partes[k] / area);
    }
}

// Solves for the deflections and derives moments and twist at every node, held ones included. Any
// result may be NULL; the others need ny rows and nx columns, tested before solving so that a
// rejected call writes nothing. The model arguments must be those used to build the matrix, as
// only its size is compared.
void dfplaca_resuelve(const vmatr_matriz_t *matriz_coeficientes, const vmatr_matriz_t *vector_cargas,
                      double longitud_lado_x, double longitud_lado_y, uint16_t num_divisiones_x,
                      uint16_t num_divisiones_y, int lado_inferior, int lado_derecho, int lado_superior,
                      int lado_izquierdo, double modulo_elasticidad, double modulo_poisson, double espesor_placa,
                      vmatr_matriz_t *solucion_desplazamientos, vmatr_matriz_t *solucion_flector_x,
                      vmatr_matriz_t *solucion_flector_y, vmatr_matriz_t *solucion_torsor_xy)
{
    ASERTO(matriz_coeficientes != NULL && vector_cargas != NULL);
    if (matriz_coeficientes == NULL || vector_cargas == NULL) return;
    if (!comprueba_modelo(longitud_lado_x, longitud_lado_y, num_divisiones_x, num_divisiones_y, lado_inferior,
                          lado_derecho, lado_superior, lado_izquierdo, modulo_elasticidad, modulo_poisson,
                          espesor_placa))
        return;
    const Malla m(longitud_lado_x, longitud_lado_y, num_divisiones_x, num_divisiones_y, lado_inferior, lado_derecho,
                  lado_superior, lado_izquierdo, modulo_poisson);
    const bool tamanyos = vmatr_num_filas_matriz(matriz_coeficientes) == m.num_incognitas &&
                          vmatr_num_columnas_matriz(matriz_coeficientes) == m.num_incognitas &&
                          vmatr_num_filas_matriz(vector_cargas) == m.num_incognitas &&
                          vmatr_num_columnas_matriz(vector_cargas) == 1;
    ASERTO_TEXTO(tamanyos, "num_incognitas == num_filas");
    if (!tamanyos) return;
    vmatr_matriz_t *const resultados[4] = {solucion_desplazamientos, solucion_flector_x, solucion_flector_y,
                                           solucion_torsor_xy};
    for (vmatr_matriz_t *r : resultados)
        if (r != NULL && (vmatr_num_filas_matriz(r) != m.ny || vmatr_num_columnas_matriz(r) != m.nx)) {
            ASERTO_TEXTO(FALSO, "num_filas == num_puntos_y && num_columnas == num_puntos_x");
            return;
        }

    // The solution belongs to this function and is released at the end; a return added in between
    // would have to release it as well.
    vmatr_matriz_t *solucion = vmatr_resuelve_sistema(matriz_coeficientes, vector_cargas);
    if (solucion == NULL) return;
    auto w_nudo = [&](int i, int j) {
        const int n = m.numero(i, j);
        return n >= 0 ? vmatr_get_coef_matriz(solucion, static_cast<uint16_t>(n), 0) : 0.;
    };
    // Deflection at any point the differences need, ghosts included, so the same central formulas
    // serve inside and on the sides.
    auto w = [&](int i, int j) {
        double suma = 0.;
        auto lee = [&](int a, int b, double v) { suma += v * w_nudo(a, b); };
        expande(m, i, j, 1., true, 0, lee);
        return suma;
    };
    const double D = dfplaca_rigidez_placa(modulo_elasticidad, modulo_poisson, espesor_placa);
    const double nu = modulo_poisson, hx = m.hx, hy = m.hy;
    for (int j = 0; j < m.ny; j++)
        for (int i = 0; i < m.nx; i++) {
            const uint16_t fj = static_cast<uint16_t>(j), fi = static_cast<uint16_t>(i);
            if (solucion_desplazamientos != NULL) vmatr_set_coef_matriz(solucion_desplazamientos, fj, fi, w_nudo(i, j));
            const bool izq = i == 0, der = i == m.nx - 1, inf = j == 0, sup = j == m.ny - 1;
            // Across a supported or free side the moment is known to be zero and is written as
            // such, not left to the differences.
            const bool mx_nulo = (izq && condicion_flector_nulo(m.lados[IZQUIERDO])) ||
                                 (der && condicion_flector_nulo(m.lados[DERECHO]));
            const bool my_nulo = (inf && condicion_flector_nulo(m.lados[INFERIOR])) ||
                                 (sup && condicion_flector_nulo(m.lados[SUPERIOR]));
            // Besides saving work, this skips corners whose two sides both carry no moment. There
            // the free-side rules, which keep their nu term when reading, could call each other
            // without end.
            if ((solucion_flector_x != NULL && !mx_nulo) || (solucion_flector_y != NULL && !my_nulo)) {
                const double c = w(i, j);
                const double wxx = (w(i + 1, j) - 2. * c + w(i - 1, j)) / (hx * hx);
                const double wyy = (w(i, j + 1) - 2. * c + w(i, j - 1)) / (hy * hy);
                if (solucion_flector_x != NULL) vmatr_set_coef_matriz(solucion_flector_x, fj, fi, mx_nulo ? 0. : -D * (wxx + nu * wyy));
                if (solucion_flector_y != NULL) vmatr_set_coef_matriz(solucion_flector_y, fj, fi, my_nulo ? 0. : -D * (wyy + nu * wxx));
            } else {
                if (solucion_flector_x != NULL) vmatr_set_coef_matriz(solucion_flector_x, fj, fi, 0.);
                if (solucion_flector_y != NULL) vmatr_set_coef_matriz(solucion_flector_y, fj, fi, 0.);
            }
            if (solucion_torsor_xy == NULL) continue;
            double mxy = 0.;
            const bool en_libre = (izq && m.libre(IZQUIERDO)) || (der && m.libre(DERECHO)) ||
                                  (inf && m.libre(INFERIOR)) || (sup && m.libre(SUPERIOR));
            const bool esquina = (izq || der) && (inf || sup);
            if (en_libre)
                mxy = 0.;
            else if (esquina) {
                const int lx = izq ? IZQUIERDO : DERECHO, ly = inf ? INFERIOR : SUPERIOR;
                // Between two supported sides the ghosts are reflections with changed sign, so the
                // four-point cross difference reduces to the inner diagonal node's deflection over
                // hx hy. If either side is clamped the four terms cancel and the twist stays zero.
                if (m.lados[lx] != LADO_EMPOTRADO && m.lados[ly] != LADO_EMPOTRADO) {
                    const double k = D * (1. - nu) / (hx * hy);
                    const int ii = izq ? 1 : m.nx - 2, jj = inf ? 1 : m.ny - 2;
                    // The inner node lies towards +x +y or -x -y at two opposite corners and
                    // across the axes at the other two, which reverses the cross derivative: -1 at
                    // lower left and upper right, +1 at the others.
                    const double signo = (izq == inf) ? -1. : 1.;
                    mxy = signo * k * w_nudo(ii, jj);
                }
            } else {
                // Corners and free sides have been dealt with above, so at most one index leaves
                // the grid and the first ghost line is enough.
                const double wxy = (w(i + 1, j + 1) - w(i + 1, j - 1) - w(i - 1, j + 1) + w(i - 1, j - 1)) / (4. * hx * hy);
                mxy = -D * (1. - nu) * wxy;
            }
            vmatr_set_coef_matriz(solucion_torsor_xy, fj, fi, mxy);
        }
    vmatr_libera_matriz(solucion);
}
