// The domes of 200 waffle panels of 20 x 20 m on a 0.8 m grid, each with a
// wavy outline of 200 edges and ten holes, drawn into a sheet (a channel
// that counts its lines) and counted as formwork: through the index of the
// contour edges by grid row and column, and by the plain scan of every edge
// and hole for every piece.  Aim: under 200 ms with the index, at least 10
// times faster than the plain scan, the same lines and counts both ways.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "banco_planta.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "caseton.h"
#include "dibcaset.h"
#include "listas.h"
#include "obra.h"
#include "panyo.h"
#include "planfpx.h"
#include "planta.h"
#include "plotvars.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigueta.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplgen.h"

namespace {

constexpr int PANELES = 200, LADOS = 200, HUECOS = 10;
constexpr double LADO = 20.0, REJILLA = 0.8;

typedef std::vector<std::pair<double, double>> poligono_t;

// The stretches of the line v = valor inside the region (even-odd).
std::vector<std::pair<double, double>> tramos(const std::vector<poligono_t> &rs, double valor, bool horizontal)
{
    std::vector<double> cortes;
    for (const poligono_t &r : rs)
        for (size_t i = 0; i < r.size(); i++) {
            auto [ax, ay] = r[i];
            auto [bx, by] = r[(i + 1) % r.size()];
            if (!horizontal) std::swap(ax, ay), std::swap(bx, by);
            if ((ay > valor) != (by > valor)) cortes.push_back(ax + (valor - ay) * (bx - ax) / (by - ay));
        }
    std::sort(cortes.begin(), cortes.end());
    std::vector<std::pair<double, double>> t;
    for (size_t i = 0; i + 1 < cortes.size(); i += 2) t.push_back({cortes[i], cortes[i + 1]});
    return t;
}

// Panel k at (x0, 0): a wavy square outline, ten small holes on a diagonal,
// ribs along the grid lines through (x0, 0) cut to the region.
panyo_t *panel(planta_uni_t *pl, int k)
{
    const double x0 = k * (LADO + 2.0), c = LADO / 2;
    std::vector<poligono_t> rs(1);
    for (int i = 0; i < LADOS; i++) {
        const double t = 2 * M_PI * i / LADOS, r = 0.5 * LADO * (0.92 + 0.05 * std::sin(7 * t + k));
        double px = c + r * std::cos(t), py = c + r * std::sin(t);
        px = std::fmax(0.05, std::fmin(LADO - 0.05, px)), py = std::fmax(0.05, std::fmin(LADO - 0.05, py));
        rs[0].push_back({x0 + px, py});
    }
    for (int h = 0; h < HUECOS; h++) {
        const double hx = x0 + 4.3 + 1.17 * h, hy = 4.1 + 1.13 * h, a = h % 2 ? 0.25 : 0.9;
        rs.push_back({{hx, hy}, {hx + a, hy}, {hx + a, hy + 0.3}, {hx, hy + 0.3}});
    }
    lista_t *trozos = l_crear();
    panyo_t *pa = pa_crea(PANYO_RETICULAR, 0.0, 0.0, 0.30, p_crea(x0, 0.0), 0.0, trozos, "BANCO", 0, 0, pl);
    l_destruir(trozos);
    pa->reticula[0] = pa->reticula[1] = 800;
    pa->nervios[0] = pa->nervios[1] = 120;
    pa->mins[2] = (uint8_t)(k % 3 == 0 ? 6 : k % 3 == 1 ? 4 : 2);
    lista_t **recs = (lista_t **)mem_calloc(rs.size(), sizeof(lista_t *));
    for (size_t i = 0; i < rs.size(); i++) {
        recs[i] = l_crear();
        for (auto [x, y] : rs[i]) l_insertar_cola(p_crea(x, y), recs[i]);
    }
    pa_asigna_recs(recs, (uint16_t)rs.size(), pa, CIERTO);
    if (pa->viguetas == NULL) pa->viguetas = l_crear();
    std::vector<poligono_t> locales = rs;
    for (poligono_t &r : locales)
        for (auto &p : r) p.first -= x0;
    for (int i = 1; i * REJILLA < LADO; i++) {
        const double v = i * REJILLA;
        for (auto [a, b] : tramos(locales, v, true))
            l_insertar_cola(vt_crea(p_crea(x0 + a, v), p_crea(x0 + b, v), '8'), pa->viguetas);
        for (auto [a, b] : tramos(locales, v, false))
            l_insertar_cola(vt_crea(p_crea(x0 + v, a), p_crea(x0 + v, b), '9'), pa->viguetas);
    }
    l_insertar_cola(pa, pl->panyos);
    return pa;
}

long s_lineas = 0;
double s_suma = 0;

struct medida_t {
    banco_tiempos_t t;
    long lineas = 0;
    double suma = 0;
    int32_t cuentas[3] = {0, 0, 0};
};

medida_t mide(planta_uni_t *pl, vplan_salida_t *s, BYTE *plumas, BOOL indice)
{
    dibcaset_pon_indice(indice);
    medida_t m;
    m.t = banco_mide(indice ? 5 : 1, [&] {
        s_lineas = 0, s_suma = 0;
        for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
            dibcaset_dibuja_casetones(s, (panyo_t *)l_dato(n), plumas, 50, pl);
        dibcaset_cuenta_bloques(NULL, pl->panyos, &m.cuentas[0], &m.cuentas[1], &m.cuentas[2], pl);
    });
    m.lineas = s_lineas, m.suma = s_suma;
    return m;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    // the dome type, lost formwork, in the library
    caseton_t *cas = cas_crea();
    cas_asigna_nombre("BANCO", cas);
    cas_asigna_tipo('P', cas);
    char *ruta = cas_ruta_fichero("BANCO", CIERTO);
    vdir_crea_directorios_de_fichero(ruta);
    cad_libera(ruta);
    const BOOL grabado = cas_graba_fichero(cas, "BANCO", CIERTO);
    cas_libera(cas);
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
    for (int k = 0; k < PANELES; k++) panel(pl, k);

    // the sheet: every row on the layer of its number, a channel that counts
    plv_inicia_elementos(nullptr, 0);
    for (int i = 0; i < PLV_NUM_ELEMENTOS; i++) plvElementos[i].capa = cad_duplica(std::to_string(i).c_str());
    static BYTE plumas[PLV_NUM_ELEMENTOS], colores[PLV_NUM_ELEMENTOS];
    memset(plumas, 2, sizeof plumas);
    vplgen_funciones_t f = {};
    f.linea = [](void *, double x1, double y1, double x2, double y2) {
        s_lineas++;
        s_suma += x1 + y1 + x2 + y2;
    };
    vplan_salida_t *s = vplan_crea_salida_generica(SALIDA_HDC, nullptr, nullptr, &f, nullptr);
    for (int i = 1; i < PLV_NUM_ELEMENTOS; i++)
        vplan_define_capa(s, (BYTE)i, ("C" + std::to_string(i)).c_str(), 1, 3, 0, 0);
    fpx_usa_salida(s, colores, nullptr);

    const medida_t con = mide(pl, s, plumas, CIERTO);
    const medida_t sin = getenv("CASETONES_SOLO_INDICE") != nullptr ? con : mide(pl, s, plumas, FALSO);
    dibcaset_pon_indice(CIERTO);
    fpx_suelta_salida();
    vplan_cierra_salida(s);
    plv_libera_elementos(nullptr);
    pl_borra(pl);

    const double veces = sin.t.mejor / con.t.mejor;
    const bool iguales = con.lineas == sin.lineas && std::fabs(con.suma - sin.suma) < 1e-6 * std::fabs(sin.suma) &&
                         memcmp(con.cuentas, sin.cuentas, sizeof con.cuentas) == 0;
    printf("waffle domes: %d panels of %.0f x %.0f m, %.1f m grid, outlines of %d edges, %d holes each\n", PANELES, LADO,
           LADO, REJILLA, LADOS, HUECOS);
    printf("  indexed     %8.1f ms best, %.1f ms mean (aim < 200 ms)\n", con.t.mejor, con.t.suma / 5);
    printf("  plain scan  %8.1f ms\n", sin.t.mejor);
    printf("  %.1f times faster (aim >= 10); %ld lines drawn, lost pieces %d; the same both ways: %s\n", veces,
           con.lineas, con.cuentas[0], iguales ? "yes" : "NO");
    return grabado && iguales && con.t.mejor < 200 && veces >= 10 ? 0 : 1;
}
