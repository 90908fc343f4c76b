// prueba_panyos_planta.h - small panels for the tests of the panel modules: a
// floor of the test job, panels of any kind with contours given point by
// point (either way round), and reading their joists back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "bigpilar.h"
#include "panyo.h"
#include "piezas.h"
#include "prueba_floorprog.h"
#include "prueba_informes.h"
#include "prueba_obra.h"
#include "prueba_planta.h"
#include "pvt.h"
#include "recintos.h"
#include "textuni.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigueta.h"

// Job column lines for the columns of a floor, in list order, while the
// object lives (the floor-group file and the export file name columns by
// their lines): line i is "P<i>" at its column's centre, running from group
// 0 to group 2 with one storey, its piece a rectangle b x h, or a circle of
// diameter b when h is 0 (0.40 x 0.40 when not given).
class LineasPilares {
public:
    explicit LineasPilares(const planta_uni_t *pl, std::vector<std::pair<double, double>> piezas = {})
        : antes_(vdefObra.pilar), numAntes_(vdefObra.numPilares)
    {
        n_ = (uint16_t)l_longitud(pl->pilares);
        vdefObra.pilar = n_ > 0 ? (pilar_t *)mem_calloc(n_, sizeof(pilar_t)) : NULL;
        uint16_t i = 0;
        for (nodo_lista_t *m = l_primero(pl->pilares); m != NULL; m = l_siguiente(m, pl->pilares), i++) {
            const bigpilar_t *bp = (const bigpilar_t *)l_dato(m);
            pilar_t &p = vdefObra.pilar[i];
            p.ref = cad_formato("P%u", (unsigned)(i + 1));
            p.punto = prueba_anyade_punto(vdefObra.puntos, bp->centro.x, bp->centro.y);
            p.gpi = 0;
            p.gpf = 2;
            p.primeraPlanta = 0;
            p.numPlantas = 1;
            p.planta = (planta_pilar_t *)mem_calloc(1, sizeof(planta_pilar_t));
            const std::pair<double, double> d = i < piezas.size() ? piezas[i] : std::pair{0.40, 0.40};
            p.planta[0].pieza = d.second > 0 ? descpiez_crea_hormigon_rectangular(d.first, d.second) : descpiez_crea_hormigon_circular(d.first);
        }
        vdefObra.numPilares = n_;
    }
    ~LineasPilares()
    {
        for (uint16_t i = 0; i < n_; i++) {
            mem_free(vdefObra.pilar[i].ref);
            descpiez_libera(vdefObra.pilar[i].planta[0].pieza, NULL);
            mem_free(vdefObra.pilar[i].planta);
        }
        if (vdefObra.pilar != NULL) mem_free(vdefObra.pilar);
        vdefObra.pilar = antes_;
        vdefObra.numPilares = numAntes_;
    }
    LineasPilares(const LineasPilares &) = delete;
    LineasPilares &operator=(const LineasPilares &) = delete;

private:
    pilar_t *antes_;
    uint16_t numAntes_, n_ = 0;
};

struct prueba_linea_t {
    double x1, y1, x2, y2;
    int id;
};

class PruebaPanyos : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        prueba_fp_reinicia();
        pl_ = planta();
        pvt_asigna_long_minima(0.2);
        pvt_asigna_separacion_vigas(5);
        pvt_asigna_mantener_separacion_dobles(FALSO);
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, (int16_t)idioma_);
        Internacional.idioma = idioma_;
        pvt_asigna_mantener_separacion_dobles(FALSO);
        pvt_asigna_long_minima(0.2);
        PruebaPlanta::TearDown();
    }
    static lista_t *recinto(std::initializer_list<punto_t> puntos, bool invertido = false)
    {
        return recinto(std::vector<punto_t>(puntos), invertido);
    }
    static lista_t *recinto(const std::vector<punto_t> &v, bool invertido = false)
    {
        lista_t *r = l_crear();
        if (invertido)
            for (auto it = v.rbegin(); it != v.rend(); ++it) l_insertar_cola(p_crea(it->x, it->y), r);
        else
            for (const punto_t &p : v) l_insertar_cola(p_crea(p.x, p.y), r);
        return r;
    }
    // Gives the panel its contours (outer first), replacing any it had.
    static void contornos(panyo_t *pa, std::initializer_list<lista_t *> recs)
    {
        lista_t **a = (lista_t **)mem_malloc(recs.size() * sizeof(lista_t *));
        size_t i = 0;
        for (lista_t *r : recs) a[i++] = r;
        pa_asigna_recs(a, (uint16_t)recs.size(), pa, CIERTO);
    }
    // A panel of the floor, not bounded by pieces; spacing, width, bearing in m.
    panyo_t *panyo_suelto(int32_t tipo, punto_t ref, double angulo, double entre = 0.7, double ancho = 0.12,
                          double entrega = 0.10)
    {
        panyo_t *pa = pa_crea(tipo, tipo == PANYO_UNIDIR ? entre : 0.0, tipo == PANYO_UNIDIR ? ancho : 0.0, 0.30,
                              p_crea(ref.x, ref.y), angulo, NULL, NULL, 5,
                              (uint8_t)std::lround(entrega * 100), pl_);
        l_insertar_cola(pa, pl_->panyos);
        return pa;
    }
    // The panel's lines made again (the old ones freed).
    BOOL obtiene(panyo_t *pa)
    {
        pa_borra_viguetas(pa);
        return pvt_obten_viguetas(pa, pl_);
    }
    static std::vector<prueba_linea_t> lineas(const lista_t *l)
    {
        std::vector<prueba_linea_t> r;
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            const vigueta_t *vt = (const vigueta_t *)l_dato(n);
            r.push_back({vt->org.x, vt->org.y, vt->ext.x, vt->ext.y, (int)vt_id(vt)});
        }
        return r;
    }
    static void suma_alineacion(panyo_t *pa, double v)
    {
        if (pa->alineaciones_viguetas == NULL) pa->alineaciones_viguetas = l_crear();
        double *d = (double *)mem_malloc(sizeof(double));
        *d = v;
        l_insertar_cola(d, (lista_t *)pa->alineaciones_viguetas);
    }
    int32_t idioma_ = 0;
};
