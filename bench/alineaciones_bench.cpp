// Beam alignments of a large floor: 2,000 beams in 400 rows of five, each
// row chained through inner beam supports.  Times the first forming of the
// alignments, the renumbering of every alignment from a snapshot after the
// beam list is reordered, and the update after 100 beams are deleted (the
// middle beam of 100 rows) and 100 entered (each extending another row at
// its end), aim under 50 ms; then the growth of the update with the size
// of the floor (100, 500 and 2,000 beams).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "aliviga.h"
#include "alviact.h"
#include "apoyo.h"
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
    progEje = 0;
    printf(bien ? "alineaciones: resultados correctos\n" : "alineaciones: RESULTADOS INCORRECTOS\n");
    return bien ? 0 : 1;
}
