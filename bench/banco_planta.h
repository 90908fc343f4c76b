// banco_planta.h - the large floor group the floor benchmarks work on,
// built on the stand-ins of the floor tests (testsupport/prueba_planta.h).
//
// Columns stand on a 5 m grid, 50 to a row; beams run between two columns
// (beam b from column 2b to column 2b + 1, both modulo the count), the
// first vigasDe3 of three pieces and the others of two, through inner beam
// supports each shared by two beams; every piece has the panels p and p + 1
// (its running number modulo the count) on its left and right; the point
// loads lie along a line.  The job is the single vdefObra with one group of
// one floor, made by banco_obra_de_una_planta.
#pragma once

#include <vector>

#include "apoyo.h"
#include "banco_unidad.h"
#include "bigpilar.h"
#include "cargas.h"
#include "obra.h"
#include "obragrup.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "velkconf.h"
#include "velknomb.h"
#include "velkspy.h"
#include "viga.h"
#include "prueba_grupos_obra.h"

struct banco_planta_t {
    int pilares, vigas, vigasDe3, panyos, cargas;
    std::vector<tipoViga_t> tipos{VT_CANTOF};   // beam b takes tipos[b % size]
    double (*cantoPanyo)(int i) = nullptr;     // panel depth (m); 0.30 when not given
};

// One beam of one piece between each two neighbouring supports of apoyos,
// 0.30 m wide, dropped 0.50 m deep unless the type and depth are given, its
// piece beside no panel yet; the pieces in order.
inline std::vector<trozo_viga_t *> banco_vigas_entre_apoyos(planta_uni_t *pl, const std::vector<apoyo_t *> &apoyos,
                                                            tipoViga_t tipo = VT_CANTOF, double canto = 0.5)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = tipo;
    s.ancho = 0.3;
    s.canto = canto;
    std::vector<trozo_viga_t *> trozos;
    for (size_t b = 0; b + 1 < apoyos.size(); b++) {
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        trozo_viga_t **t = (trozo_viga_t **)mem_malloc(sizeof(trozo_viga_t *));
        t[0] = trv_crea(apoyos[b], apoyos[b + 1], NULL, 0, NULL, 0, vi);
        ap_anade_trozo(t[0], t[0]->apOrg);
        ap_anade_trozo(t[0], t[0]->apExt);
        vi_asigna_trozos_viga(t, 1, vi);
        l_insertar_cola(vi, pl->vigas);
        trozos.push_back(t[0]);
    }
    vsec_libera_datos(&s);
    return trozos;
}

// vdefObra with one group of one floor.
inline void banco_obra_de_una_planta(void)
{
    obra_crea(&vdefObra, CIERTO, FALSO);
    prueba_grupo_de_plantas(&vdefObra, 1);   // with its seismic records
}

// The drive of the floor benchmarks in unidad (the built catalogs and
// materials), the international settings in the first language, and
// vdefObra with one group of one floor.
inline void banco_planta_en_unidad(BancoUnidad &unidad)
{
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    banco_obra_de_una_planta();
}

// The floor of group 1 of obra; *pilares gets the column records in order.
inline planta_uni_t *banco_construye_planta(const banco_planta_t &t, obra_t *obra, std::vector<bigpilar_t *> &pilares)
{
    planta_uni_t *pl = pl_crea(NULL, NULL, NULL, "BANCO", 1, 0.0, 0.30, NULL, NULL, NULL, l_crear(), 1, obra);
    for (int i = 0; i < t.pilares; i++) {
        // A bare record (the job has no column lines to place it from): the
        // benchmarks read only its identity and centre.
        bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
        bp->glpilar = (uint16_t)(i + 1);
        bp->centro = punto_t{(i % 50) * 5.0, (i / 50) * 5.0};
        l_insertar_cola(bp, pl->pilares);
        pilares.push_back(bp);
    }
    // The inner supports: each shared by two beams, inner place h and
    // h + huecos / 2 of the beams in order.
    const int huecos = t.vigasDe3 * 2 + (t.vigas - t.vigasDe3);
    std::vector<apoyo_t *> interiores((size_t)huecos / 2);
    for (size_t k = 0; k < interiores.size(); k++)
        interiores[k] = ap_crea(APO_VIGA, p_crea(0.7 * (double)k, 0.3 * (double)k), NULL);
    std::vector<panyo_t *> panyos;
    for (int i = 0; i < t.panyos; i++) {
        const double canto = t.cantoPanyo != nullptr ? t.cantoPanyo(i) : 0.3;
        panyo_t *pa = pa_crea(PANYO_LOSA, 0.0, 0.0, canto, p_crea(i, i), 0.0, NULL, NULL, 0, 0, pl);
        l_insertar_cola(pa, pl->panyos);
        panyos.push_back(pa);
    }
    std::vector<std::vector<trozo_viga_t *>> de_panyo((size_t)t.panyos);
    int hueco = 0, ntrozo = 0;
    for (int b = 0; b < t.vigas; b++) {
        datosSeccionViga s;
        vsec_inicia(&s);
        s.tipoViga = t.tipos[(size_t)b % t.tipos.size()];
        s.ancho = 0.3;
        s.canto = s.tipoViga == VPLANA ? 0.0 : 0.5;
        const int n = b < t.vigasDe3 ? 3 : 2;
        viga_t *vi = vi_crea(0.0, NULL, 0, &s);
        trozo_viga_t **tr = (trozo_viga_t **)mem_malloc((size_t)n * sizeof(trozo_viga_t *));
        std::vector<apoyo_t *> ext;
        bigpilar_t *c0 = pilares[(size_t)(2 * b) % (size_t)t.pilares];
        bigpilar_t *c1 = pilares[(size_t)(2 * b + 1) % (size_t)t.pilares];
        ext.push_back(ap_crea(APO_PILAR, p_crea(c0->centro.x, c0->centro.y), c0));
        for (int k = 1; k < n; k++) ext.push_back(interiores[(size_t)(hueco++) % interiores.size()]);
        ext.push_back(ap_crea(APO_PILAR, p_crea(c1->centro.x, c1->centro.y), c1));
        for (int k = 0; k < n; k++, ntrozo++) {
            const size_t i1 = (size_t)ntrozo % (size_t)t.panyos, i2 = (size_t)(ntrozo + 1) % (size_t)t.panyos;
            tr[k] = trv_crea(ext[(size_t)k], ext[(size_t)k + 1], panyos[i1], LADO_TRV_IZQ, panyos[i2], LADO_TRV_DER,
                             vi);
            ap_anade_trozo(tr[k], tr[k]->apOrg);
            ap_anade_trozo(tr[k], tr[k]->apExt);
            de_panyo[i1].push_back(tr[k]);
            de_panyo[i2].push_back(tr[k]);
        }
        vi_asigna_trozos_viga(tr, (uint16_t)n, vi);
        l_insertar_cola(vi, pl->vigas);
    }
    for (int i = 0; i < t.panyos; i++) {
        lista_t *l = l_crear();
        for (trozo_viga_t *tr : de_panyo[(size_t)i]) l_insertar_cola(tr, l);
        pa_asigna_trozos_viga(l, panyos[(size_t)i]);
        l_destruir(l);
    }
    for (int i = 0; i < t.cargas; i++) l_insertar_cola(car_crea(p_crea(i * 0.01, 1.0), 2.0, 1), pl->cargasp);
    return pl;
}
