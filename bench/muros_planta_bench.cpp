// The walls of a large job on its floors: a job of 50 groups of one floor
// with 300 walls, each standing on every group of its range as a row of 2
// to 6 wall beams among 1,000 other beams a floor.  Times the full wall
// check across the groups (aim: under 1 s), the wall beam chains of every
// wall on every floor of its range, and a node table of 60,000 nodes filled
// and read by number (aim: under 50 ms).  The floors are built in memory
// and handed to the floor-group selector by its load.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "alzmur.h"
#include "apoyo.h"
#include "banco_obra.h"
#include "banco_unidad.h"
#include "contmur.h"
#include "fichplan.h"
#include "intm.h"
#include "murobra.h"
#include "nudos.h"
#include "obra.h"
#include "obragrup.h"
#include "planta.h"
#include "plantesp.h"
#include "recintos.h"
#include "trozovig.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vigmuro.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

const int GRUPOS = 50, MUROS = 300, VIGAS = 1000, NUDOS = 60000;
const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\MUROS.Q8E";

std::vector<planta_uni_t *> g_plantas;

planta_uni_t *lector(lista_t *pilares, lista_t *, lista_t *, FILE *, lista_t **, uint16_t o, uint16_t, lista_t *,
                     lista_t *, BOOL, int16_t *, fpl_info2_t, fpl_fin_mensaje_t, progreso_t *)
{
    if (pilares != NULL && l_longitud(pilares) == 0) l_destruir(pilares);
    planta_uni_t *pl = o < g_plantas.size() ? g_plantas[o] : NULL;
    if (o < g_plantas.size()) g_plantas[o] = NULL;
    return pl;
}

void construye_obra(obra_t *o) { banco_obra_de_grupos(o, GRUPOS, OBRA, "Banco de muros"); }

void rango(int w, uint16_t *gpi, uint16_t *gpf)
{
    *gpi = (uint16_t)(w % 40);
    *gpf = (uint16_t)(*gpi + 1 + w % 10);
}

viga_t *viga(planta_uni_t *pl, const datosSeccionViga &s, apoyo_t *a, apoyo_t *b)
{
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(a, b, NULL, 0, NULL, 0, vi);
    ap_anade_trozo(t[0], a);
    ap_anade_trozo(t[0], b);
    l_insertar_cola(t[0], pl->sinPanyo);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
    return vi;
}

// Group g: the other beams first, then the rows of the walls standing on it
// (each row entered from its far end every other wall).
planta_uni_t *construye_planta(uint16_t g)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "G", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), g, &vdefObra);
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VT_CANTOF;
    s.ancho = 0.3;
    s.canto = 0.5;
    for (int b = 0; b < VIGAS; b++)
        viga(pl, s, ap_crea(APO_NADA, p_crea(b * 0.5, -10.0), NULL), ap_crea(APO_NADA, p_crea(b * 0.5, -5.0), NULL));
    for (int w = 0; w < MUROS; w++) {
        uint16_t gpi, gpf;
        rango(w, &gpi, &gpf);
        if (g < gpi || g > gpf) continue;
        const int n = 2 + w % 5;
        const double y = w * 2.0;
        datosSeccionViga m;
        vsec_inicia(&m);
        m.tipoViga = VMURO_OBRA;
        vsec_inicia_muro(&m, (uint16_t)(w + 1));
        m.ancho = 0.3;
        std::vector<apoyo_t *> aps;
        for (int k = 0; k <= n; k++) aps.push_back(ap_crea(APO_NADA, p_crea(k * 10.0 / n, y), NULL));
        for (int k = 0; k < n; k++) {
            viga_t *vi = w % 2 ? viga(pl, m, aps[(size_t)(n - k)], aps[(size_t)(n - k - 1)])
                               : viga(pl, m, aps[(size_t)k], aps[(size_t)k + 1]);
            for (int i = 0; i < 3; i++)
                if (vi_anchos_en_viga_son_iguales_a_anchos_en_muro(vi, g, &vdefObra, CIERTO)) break;
        }
        vsec_libera_datos(&m);
    }
    return pl;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;

    construye_obra(&vdefObra);
    for (int w = 0; w < MUROS; w++) {
        uint16_t gpi, gpf;
        rango(w, &gpi, &gpf);
        muro_t *m = mur_crea_defecto(gpi, gpf, &vdefObra);
        m->id = (uint16_t)(w + 1);
        mur_asigna_tipo_cimentacion(MURO_CON_VINCULACION_EXTERIOR, m);
        m->org = punto_t{0, w * 2.0};
        m->ext = punto_t{10, w * 2.0};
        arr_AnyadirPuntero(vdefObra.muros, m);
    }
    vdef_crea_ficheros_grupos();
    for (uint16_t g = 0; g <= GRUPOS; g++) g_plantas.push_back(construye_planta(g));
    fpl_asigna_lector(lector);
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ple_grupo_numero(0);
    bool bien = true;

    // The full check, reporting only.
    auto a = reloj::now();
    bien = intm_comprueba_muros(&vdefObra, FALSO, NULL, NULL) == 0 && bien;
    const double tCheck = ms(a, reloj::now());

    // The chains of every wall on every floor of its range.
    a = reloj::now();
    long eslabones = 0;
    for (int w = 0; w < MUROS; w++) {
        muro_t *m = mur_muro(vdefObra.muros, (uint32_t)w);
        for (uint16_t g = m->gpi; g <= m->gpf; g++) {
            punto_t o, e;
            lista_t *c = contmur_vigas_muro(m, ple_grupo_numero_bas(g), USHRT_MAX, &vdefObra, NULL, NULL, &o, &e, NULL);
            bien = bien && c != NULL && l_longitud(c) == 2 + w % 5 && o.x < e.x;
            eslabones += c != NULL ? l_longitud(c) : 0;
            if (c != NULL) l_destruir(c);
        }
    }
    const double tCadenas = ms(a, reloj::now());

    // The elevation contour of every wall over all its floors: the border
    // lines of each of its floors, joined; a wall from the foundation starts
    // at floor 0.
    a = reloj::now();
    long puntosContorno = 0;
    for (int w = 0; w < MUROS; w++) {
        muro_t *m = mur_muro(vdefObra.muros, (uint32_t)w);
        uint16_t gpi = 0, gpf = 0;
        mur_grupos(m, &gpi, &gpf);
        const uint16_t nplI = vdef_primera_planta_grupo(gpi), nplF = vdef_ultima_planta_grupo(gpf);
        if (nplF <= nplI) continue;   // a wall of one storey has no contour over floors
        lista_t *c = NULL;
        contmur_contorno_muro(m->id, nplI, nplF, FALSO, FALSO, &c, NULL, &vdefObra);
        bien = bien && c != NULL && l_longitud(c) >= 4;
        if (c != NULL) {
            puntosContorno += l_longitud(c);
            r_libera(c);
        }
    }
    const double tContornos = ms(a, reloj::now());

    // The node table: filled, then read by number.
    nu_inicia();
    a = reloj::now();
    for (int i = 0; i < NUDOS; i++) {
        punto_t p{i * 0.1, 1.0};
        nu_reserva((uint16_t)i);
        bien = nu_crea(1, 0, &p, NULL, NULL, 0, 0) == i + 1 && bien;
    }
    double suma = 0;
    for (int i = 1; i <= NUDOS; i++) suma += nu_punto((uint16_t)i)->x + nu_tipo((uint16_t)i);
    const double tNudos = ms(a, reloj::now());
    bien = bien && std::fabs(suma - (0.1 * (NUDOS - 1) * NUDOS / 2 + NUDOS)) < 1e-3;
    nu_libera_nudos();

    printf("job of %d groups, %d walls of 2 to 6 wall beams, %d other beams a floor\n", GRUPOS, MUROS, VIGAS);
    printf("  full wall check           %8.1f ms  (aim 1000 ms)\n", tCheck);
    printf("  chains of every wall      %8.1f ms  (%ld beams)\n", tCadenas, eslabones);
    printf("  contours of every wall    %8.1f ms  (%ld points; aim 1000 ms)\n", tContornos, puntosContorno);
    printf("  node table of %d        %8.1f ms  (aim 50 ms)\n", NUDOS, tNudos);
    printf("  results %s\n", bien ? "as expected" : "WRONG");
    ple_termina();
    fpl_asigna_lector(NULL);
    mur_libera_muros_obra(&vdefObra);
    obra_libera(&vdefObra);
    return bien ? 0 : 1;
}
