// Beam alignments of a large floor: 2,000 beams in 400 rows of five, each
// row chained through inner beam supports.  Times the first forming of the
// alignments, the renumbering of every alignment from a snapshot after the
// beam list is reordered, and the update after 100 beams are deleted (the
// middle beam of 100 rows) and 100 entered (each extending another row at
// its end), aim under 50 ms; then the growth of the update with the size
// of the floor (100, 500 and 2,000 beams).  Then the negative bars of a
// floor of 500 hollow-core panels in rows of ten (5 m panels between beams,
// bars across the whole floor), aim under 2 s, and their growth at 100, 500
// and 2,000 panels.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "alialvpl.h"
#include "aliviga.h"
#include "alviact.h"
#include "alvplapa.h"
#include "apoyo.h"
#include "cadena.h"
#include "obbaralv.h"
#include "panyo.h"
#include "banco_planta.h"
#include "banco_unidad.h"
#include "progvar.h"
#include "trozovig.h"
#include "viga.h"

namespace {

using reloj = std::chrono::steady_clock;
double ms(reloj::time_point a, reloj::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

viga_t *nueva_viga(planta_uni_t *pl, apoyo_t *o, apoyo_t *e)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = VPLANA;
    s.ancho = 0.3;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    vsec_libera_datos(&s);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
    t[0] = trv_crea(o, e, NULL, 0, NULL, 0, vi);
    ap_anade_trozo(t[0], o);
    ap_anade_trozo(t[0], e);
    l_insertar_cola(t[0], pl->sinPanyo);
    vi_asigna_trozos_viga(t, 1, vi);
    l_insertar_cola(vi, pl->vigas);
    return vi;
}

struct filas_t {
    std::vector<std::vector<viga_t *>> vigas;
    std::vector<apoyo_t *> finales;   // the free end of each row
};

filas_t construye(planta_uni_t *pl, int filas, int porFila)
{
    filas_t f;
    for (int r = 0; r < filas; r++) {
        const double y = 6.0 * r;
        apoyo_t *ant = ap_crea(APO_NADA, p_crea(0, y), NULL);
        std::vector<viga_t *> fila;
        for (int k = 1; k <= porFila; k++) {
            apoyo_t *sig = ap_crea(k < porFila ? APO_VIGA : APO_NADA, p_crea(4.0 * k, y), NULL);
            fila.push_back(nueva_viga(pl, ant, sig));
            ant = sig;
        }
        f.vigas.push_back(fila);
        f.finales.push_back(ant);
    }
    return f;
}

planta_uni_t *planta_nueva(void)
{
    return pl_crea(NULL, NULL, NULL, "B", 1, 0.0, 0.3, NULL, NULL, NULL, l_crear(), 1, &vdefObra);
}

// Deletes the middle beam of the first n rows and enters one beam at the
// end of n other rows; the update's time in ms.
double edicion(planta_uni_t *pl, filas_t &f, int n, std::vector<viga_t *> &borradas)
{
    for (int r = 0; r < n; r++) {
        viga_t *vi = f.vigas[(size_t)r][f.vigas[(size_t)r].size() / 2];
        l_extraer(l_buscar(l_condicion_igual, vi, pl->vigas), pl->vigas);
        borradas.push_back(vi);
    }
    for (int r = 0; r < n; r++) {
        apoyo_t *fin = f.finales[f.finales.size() - 1 - (size_t)r];
        const punto_t *p = ap_punto(fin);
        nueva_viga(pl, fin, ap_crea(APO_NADA, p_crea(p->x + 4.0, p->y), NULL));
    }
    auto a = reloj::now();
    alvi_actualiza(pl->vigas, pl->alivigas, NULL, pl);
    return ms(a, reloj::now());
}

void libera(planta_uni_t *pl, std::vector<viga_t *> &borradas)
{
    for (viga_t *vi : borradas) l_insertar_cola(vi, pl->vigas);   // the floor frees them
    pl_borra(pl);
}

// One beam of one piece from o to e, its panels set later.
trozo_viga_t *pieza(planta_uni_t *pl, apoyo_t *o, apoyo_t *e) { return nueva_viga(pl, o, e)->trozos_viga[0]; }

void pon_panyo(trozo_viga_t *t, panyo_t *pa, int32_t lado)
{
    if (t->panyo1 == NULL) {
        t->panyo1 = pa;
        t->lados[0] = lado;
    } else {
        t->panyo2 = pa;
        t->lados[1] = lado;
    }
}

// A floor of filas rows of ten hollow-core panels of 5 m, each panel with
// two pieces of 1.20 m plates whose sides lie 1 m and 4 m above its bottom
// beam: 8 bars a panel, in one group whose alignment runs across the row.
planta_uni_t *planta_alveoplacas(int filas)
{
    const int columnas = 10;
    planta_uni_t *pl = planta_nueva();
    std::vector<std::vector<apoyo_t *>> nudo((size_t)filas + 1, std::vector<apoyo_t *>((size_t)columnas + 1));
    for (int r = 0; r <= filas; r++)
        for (int i = 0; i <= columnas; i++) nudo[(size_t)r][(size_t)i] = ap_crea(APO_VIGA, p_crea(5.0 * i, 5.0 * r), NULL);
    std::vector<std::vector<trozo_viga_t *>> h((size_t)filas + 1), v((size_t)filas);
    for (int r = 0; r <= filas; r++)
        for (int i = 0; i < columnas; i++)
            h[(size_t)r].push_back(pieza(pl, nudo[(size_t)r][(size_t)i], nudo[(size_t)r][(size_t)i + 1]));
    for (int r = 0; r < filas; r++)
        for (int i = 0; i <= columnas; i++)
            v[(size_t)r].push_back(pieza(pl, nudo[(size_t)r][(size_t)i], nudo[(size_t)r + 1][(size_t)i]));
    std::vector<panyo_t *> panyos;
    for (int r = 0; r < filas; r++)
        for (int i = 0; i < columnas; i++) {
            trozo_viga_t *lados[4] = {h[(size_t)r][(size_t)i], v[(size_t)r][(size_t)i + 1], h[(size_t)r + 1][(size_t)i],
                                      v[(size_t)r][(size_t)i]};
            lista_t *l = l_crear();
            for (trozo_viga_t *t : lados) l_insertar_cola(t, l);
            panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0.0, 0.0, 0.30, p_crea(0, 0), 0.0, l, NULL, 0, 0, pl);
            l_destruir(l);
            pon_panyo(lados[0], pa, LADO_TRV_DER);
            pon_panyo(lados[1], pa, LADO_TRV_DER);
            pon_panyo(lados[2], pa, LADO_TRV_IZQ);
            pon_panyo(lados[3], pa, LADO_TRV_IZQ);
            l_insertar_cola(pa, pl->panyos);
            pa->datos_tipo_panyo = alvplapa_crea(NULL, NULL, 0);
            alv_panyo_t *alv = (alv_panyo_t *)pa->datos_tipo_panyo;
            const double x0 = 5.0 * i + 0.15, x1 = x0 + 4.7;
            for (double y : {5.0 * r + 4.0, 5.0 * r + 1.0}) {
                const punto_t lado[2] = {{x0, y}, {x1, y}}, o{x0, y}, e{x1, y};
                alvplapa_anyade_elemento(alv, &o, &e, 120, lado, 1);
            }
            panyos.push_back(pa);
        }
    // Pieces with a panel on both sides leave the list of pieces lacking one.
    lista_t *sin = l_crear();
    for (nodo_lista_t *n = l_primero(pl->sinPanyo); n != NULL; n = l_siguiente(n, pl->sinPanyo)) {
        trozo_viga_t *t = (trozo_viga_t *)l_dato(n);
        if (t->panyo1 == NULL || t->panyo2 == NULL) l_insertar_cola(t, sin);
    }
    l_destruir(pl->sinPanyo);
    pl->sinPanyo = sin;
    for (panyo_t *pa : panyos) pa_rehace_recs(pa, pl);
    return pl;
}

// The floor's bars obtained; the time in ms, *bien cleared unless every
// panel has its 8 bars and each row makes one alignment of ten groups.
double barras_alveoplacas(int filas, bool *bien)
{
    planta_uni_t *pl = planta_alveoplacas(filas);
    auto a = reloj::now();
    obBarAlv_obtener_barras(pl, FALSO);
    const double t = ms(a, reloj::now());
    lista_t *pas = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(pas); n != NULL; n = l_siguiente(n, pas))
        *bien = *bien && alvplapa_num_barras(pa_datos_alveoplaca((panyo_t *)l_dato(n))) == 8;
    array_t *alis = pl_alineaciones_alveoplacas(pl);
    *bien = *bien && arr_GetNumElementos(alis) == (uint32_t)filas;
    for (uint32_t i = 0; *bien && i < arr_GetNumElementos(alis); i++)
        *bien = arr_GetNumElementos(((alineacion_alveoplaca_t *)arr_GetPuntero(alis, i))->grupos_barras) == 10;
    pl_borra(pl);
    return t;
}

}  // namespace

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);
    progEje = PUNIDIR;

    planta_uni_t *pl = planta_nueva();
    pl->alivigas = arr_CrearPunteros();
    filas_t f = construye(pl, 400, 5);
    auto a = reloj::now();
    alvi_actualiza(pl->vigas, pl->alivigas, NULL, pl);
    auto b = reloj::now();
    bool bien = arr_GetNumElementos(pl->alivigas) == 400;

    // Renumbering from a snapshot: the beam list reversed.
    auto c = reloj::now();
    array_t *foto = alvi_fotografia(pl->alivigas, pl->vigas, pl);
    lista_t *inversa = l_invertir(pl->vigas);
    l_destruir(pl->vigas);
    pl->vigas = inversa;
    alvi_renumera(pl->alivigas, foto, pl->vigas, pl);
    auto d = reloj::now();
    bien = bien && foto != NULL && alvi_comprueba_todas(pl->alivigas, NULL, pl, 0);

    std::vector<viga_t *> borradas;
    const double actualizacion = edicion(pl, f, 100, borradas);
    // 300 untouched rows, 100 extended, the first 100 broken into 200.
    bien = bien && arr_GetNumElementos(pl->alivigas) == 500 && alvi_comprueba_todas(pl->alivigas, NULL, pl, 0);
    printf("alineaciones: formar 400 de 2000 vigas %.2f ms; renumerar desde la fotografia %.2f ms\n", ms(a, b),
           ms(c, d));
    printf("alineaciones: actualizar tras borrar 100 vigas y entrar 100: %.2f ms (objetivo < 50 ms)\n", actualizacion);
    libera(pl, borradas);

    // Growth of the update with the size of the floor.
    for (int filas : {20, 100, 400}) {
        planta_uni_t *p = planta_nueva();
        p->alivigas = arr_CrearPunteros();
        filas_t g = construye(p, filas, 5);
        alvi_actualiza(p->vigas, p->alivigas, NULL, p);
        std::vector<viga_t *> fuera;
        const double t = edicion(p, g, filas / 4, fuera);
        printf("alineaciones: %5d vigas, actualizar %.3f ms (%.4f ms por viga)\n", filas * 5, t, t / (filas * 5));
        libera(p, fuera);
    }
    // Negative bars of hollow-core floors.
    const double alveo = barras_alveoplacas(50, &bien);
    printf("alineaciones: barras de 500 paños de alveoplacas en filas de diez: %.1f ms (objetivo < 2000 ms)\n", alveo);
    for (int filas : {10, 50, 200}) {
        const double t = barras_alveoplacas(filas, &bien);
        printf("alineaciones: %5d paños de alveoplacas, barras %.1f ms (%.4f ms por paño)\n", filas * 10, t,
               t / (filas * 10));
    }
    progEje = 0;
    printf(bien ? "alineaciones: resultados correctos\n" : "alineaciones: RESULTADOS INCORRECTOS\n");
    return bien ? 0 : 1;
}
