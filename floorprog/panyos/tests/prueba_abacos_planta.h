// prueba_abacos_planta.h - waffle floors for the tests of the drop-panel
// entry and deletion: a square waffle bounded by four beams between corner
// columns, inner columns without beams, the current beam data of the
// floor program, the panels' contours made from their pieces, and the
// headless screen the operations draw on.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "abacos.h"
#include "bidir.h"
#include "bigpilar.h"
#include "cadena.h"
#include "confgce.h"
#include "copiapl.h"
#include "defectos.h"
#include "escplant.h"
#include "leeplant.h"
#include "encuentr.h"
#include "vigageo.h"
#include "pantuni.h"
#include "poligon.h"
#include "progvar.h"
#include "ptv.h"
#include "prueba_floorprog.h"
#include "prueba_pantalla_planta.h"
#include "prueba_panyos_planta.h"
#include "trozovig.h"
#include "velkio.h"
#include "velkspy.h"
#include "viga.h"

class PruebaAbacos : public PruebaPanyos {
protected:
    void SetUp() override
    {
        PruebaPanyos::SetUp();
        pantalla_planta_abre(&pantalla_);
        confgce_crea(1);
        armbasbi_inicia(&arm_);
        progEje_ = progEje;
        progEje = PUNIDIR;
        entorno_.pon("VELKTEST", "1");   // one-button boxes go to the test-run log
    }
    void TearDown() override
    {
        progEje = progEje_;
        m_etapa = 1;
        entorno_.devuelve();   // VELKTEST as the run had it
        confgce_libera();
        pantalla_planta_cierra(&pantalla_);
        PruebaPanyos::TearDown();
    }
    // A square column of side a centred at (x, y).
    bigpilar_t *pilar_cuadrado(double x, double y, double a = 0.40)
    {
        bigpilar_t *bp = pilar(x, y);
        bp->poligono = pg_crea();
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
            pg_anade_vertice(p_crea(x + dx * a / 2, y + dy * a / 2), bp->poligono);
        return bp;
    }
    // The waffle x0..x1 by y0..y1 between four corner columns and four
    // beams 0.30 wide; spacings 0.80, ribs 0.12, grid kind tipo, 0.30 deep.
    panyo_t *reticular(double x0, double y0, double x1, double y1, int tipo = 1)
    {
        bigpilar_t *c[4] = {pilar_cuadrado(x0, y0), pilar_cuadrado(x1, y0), pilar_cuadrado(x1, y1),
                            pilar_cuadrado(x0, y1)};
        std::vector<trozo_viga_t *> lados;
        std::vector<viga_t *> vigas;
        for (int k = 0; k < 4; k++) {
            vigas.push_back(viga(VPLANA, 0.30, {c[k], c[(k + 1) % 4]}));
            lados.push_back(vigas.back()->trozos_viga[0]);
        }
        for (viga_t *vi : vigas)
            for (apoyo_t *ap : {vi_apoyo_origen(vi), vi_apoyo_extremo(vi)})
                enc_calcula_encuentro(ap, NULL, 2, pl_->vigas, 1, pl_);
        panyo_t *re = panyo(PANYO_RETICULAR, {{lados[0], LADO_TRV_IZQ},
                                              {lados[1], LADO_TRV_IZQ},
                                              {lados[2], LADO_TRV_IZQ},
                                              {lados[3], LADO_TRV_IZQ}});
        re->reticula[0] = re->reticula[1] = 800;
        re->nervios[0] = re->nervios[1] = 120;
        re->mins[2] = (uint8_t)tipo;
        re->alto = 30;
        re->datos_tipo_panyo = pa_crea_arm_base();
        armbasbi_inicia((arm_base_t *)re->datos_tipo_panyo);
        EXPECT_TRUE(pa_rehace_recs(re, pl_));
        return re;
    }
    static void rectangulo(punto_t *r[4], double x0, double y0, double x1, double y1)
    {
        r[0] = p_crea(x0, y0);
        r[1] = p_crea(x1, y0);
        r[2] = p_crea(x1, y1);
        r[3] = p_crea(x0, y1);
    }
    static void libera(punto_t *r[4])
    {
        for (int k = 0; k < 4; k++) p_libera(r[k]);
    }
    int num_panyos(int32_t tipo) const
    {
        int n = 0;
        for (nodo_lista_t *m = l_primero(pl_->panyos); m != NULL; m = l_siguiente(m, pl_->panyos))
            if (pa_tipo_panyo((panyo_t *)l_dato(m)) == tipo) n++;
        return n;
    }
    int num_vigas(tipoViga_t tipo) const
    {
        int n = 0;
        for (nodo_lista_t *m = l_primero(pl_->vigas); m != NULL; m = l_siguiente(m, pl_->vigas))
            if (vi_tipo((viga_t *)l_dato(m)) == tipo) n++;
        return n;
    }
    int num_registros() const
    {
        int n = 0;
        for (uint32_t i = 0; pl_->abacos != NULL && i < arr_GetNumElementos(pl_->abacos); i++)
            if (arr_GetPuntero(pl_->abacos, i) != NULL) n++;
        return n;
    }
    // Every record names live drop panels of the floor.
    std::string registros_vivos() const
    {
        std::string e;
        for (uint32_t i = 0; pl_->abacos != NULL && i < arr_GetNumElementos(pl_->abacos); i++) {
            const abaco_t *ab = (const abaco_t *)arr_GetPuntero(pl_->abacos, i);
            for (uint16_t k = 0; ab != NULL && k < ab->num_abPanyos; k++) {
                panyo_t *pa = ab->abPanyos[k];
                if (l_buscar(l_condicion_igual, pa, pl_->panyos) == NULL) e += "registro con panel muerto\n";
                else if (!pa_abaco(pa)) e += "registro con panel que no es abaco\n";
            }
        }
        return e;
    }
    // The one-button boxes the test-run log holds, emptied.
    std::string mensajes()
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::ifstream f(lst);
        std::stringstream t;
        t << f.rdbuf();
        f.close();
        std::filesystem::remove(lst);
        return t.str();
    }
    panyo_t *primero(int32_t tipo) const
    {
        for (nodo_lista_t *m = l_primero(pl_->panyos); m != NULL; m = l_siguiente(m, pl_->panyos))
            if (pa_tipo_panyo((panyo_t *)l_dato(m)) == tipo) return (panyo_t *)l_dato(m);
        return NULL;
    }
    // The floor written to its floor-group file and read back (with the
    // floor's own column records, which the file names by their order, and
    // shear-wall parts of its own): what the comparison shows (empty when
    // equal: counts, drop-panel records, the lists of listas()), and whether
    // the floor read writes the same bytes again.
    std::string grabada_y_leida()
    {
        LineasPilares lineas(pl_);
        return grabada_y_leida_con_lineas();
    }
    // The floor group file written from pl and read back.
    std::string graba(planta_uni_t *pl)
    {
        FILE *f = lc_fopen("\\usr\\VELK\\GR001.PLN", "wb", "prueba", __LINE__);
        EXPECT_TRUE(epl_graba_planta(pl, f));
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/GR001.PLN"));
    }
    planta_uni_t *lee(std::string &e)
    {
        FILE *f = lc_fopen("\\usr\\VELK\\GR001.PLN", "rb", "prueba", __LINE__);
        int16_t rehacer = 0;
        lista_t *porRehacer = NULL;
        // The group's columns, as the loader builds them from the job: the
        // shear-wall parts come from the file.
        lista_t *columnas = l_crear();
        for (nodo_lista_t *m = l_primero(pl_->pilares); m != NULL; m = l_siguiente(m, pl_->pilares))
            if (!bp_es_de_pantalla((bigpilar_t *)l_dato(m))) l_insertar_cola(l_dato(m), columnas);
        planta_uni_t *leida =
            lpl_lee_planta(columnas, NULL, NULL, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer, NULL, NULL, NULL);
        lc_fclose(f);
        if (leida == NULL) {
            e += "no se lee\n";
            l_destruir(columnas);
        }
        if (porRehacer != NULL) {
            if (!l_vacia(porRehacer)) e += "paneles por rehacer\n";
            l_destruir(porRehacer);
        }
        if (lpl_hay_cambios_en_lectura() != 0) e += "la lectura cambia la planta\n";
        if (leida != NULL) {
            leida->numplantas = pl_->numplantas;
            leida->canto = pl_->canto;
        }
        return leida;
    }
    // The floor read back goes with the shear-wall parts it read; its other
    // column records are the floor's.
    static void suelta_leida(planta_uni_t *leida)
    {
        mem_free(leida->nombre);
        leida->nombre = NULL;
        lista_t *columnas = pl_destruye(leida);
        for (nodo_lista_t *m = l_primero(columnas); m != NULL; m = l_siguiente(m, columnas))
            if (bp_es_de_pantalla((bigpilar_t *)l_dato(m))) bp_libera((bigpilar_t *)l_dato(m));
        l_destruir(columnas);
    }
    // The floor read back holds what the floor held; read and written once
    // more it gives the same bytes (the first reading takes the noise out of
    // the last digits of the points, so the first bytes may differ there).
    std::string grabada_y_leida_con_lineas()
    {
        const std::string bytes = graba(pl_);
        std::string e;
        planta_uni_t *leida = lee(e);
        if (leida == NULL) return e;
        {
            EntornoPrueba entorno;   // the test-run level makes the comparison say what differs
            entorno.pon("ENPRUEBA", "1");
            entorno.quita("VELKTEST");   // a difference is reported, not the end of the run
            def_lee_defectos();
            for (std::string t : prueba_informes([&] { EXPECT_TRUE(pl_compara(pl_, leida)); })) {
                // Deleted records leave empty slots in memory, which the file
                // does not keep: the live records are compared below.
                const size_t k = t.find(" abacos");
                if (k != std::string::npos) t.erase(k, 7);
                if (t != "Plantas diferentes:") e += t + "\n";
            }
            entorno.devuelve();
            def_lee_defectos();
        }
        if (registros(pl_) != registros(leida)) e += "registros:\n" + registros(pl_) + "leidos:\n" + registros(leida);
        if (listas(pl_) != listas(leida)) e += "listas:\n" + listas(pl_) + "leidas:\n" + listas(leida);
        const std::string bytes2 = graba(leida);
        if (bytes2.size() != bytes.size()) e += "se graba con otra longitud\n";
        planta_uni_t *otra = lee(e);
        if (otra != NULL) {
            if (graba(otra) != bytes2) e += "se graba distinta\n";
            suelta_leida(otra);
        }
        suelta_leida(leida);
        return e;
    }
    // The floor's lists by position: columns and shear-wall parts with their
    // outlines; beams with their pieces, the kind, point and column of each
    // end's support and the panels beside them; panels with their contours;
    // shear walls with the positions of their parts and beams.
    static std::string listas(const planta_uni_t *pl)
    {
        std::ostringstream o;
        o.setf(std::ios::fixed);
        o.precision(6);
        auto pos = [](const void *e, lista_t *l) {
            uint16_t k = 0;
            return l_buscar_posicion(l_condicion_igual, (void *)e, l, &k) != NULL ? (int)k : -1;
        };
        for (nodo_lista_t *m = l_primero(pl->pilares); m != NULL; m = l_siguiente(m, pl->pilares)) {
            const bigpilar_t *bp = (const bigpilar_t *)l_dato(m);
            o << "pilar " << (int)bp->pilarOpantalla << " " << bp->glpilar << " (" << bp->centro.x << ", "
              << bp->centro.y << ") " << bp->dimx << " " << bp->dimy << " " << bp->angulo << " |";
            for (int32_t k = 1; bp->poligono != NULL && k <= pg_caras(bp->poligono); k++)
                o << " (" << pg_vertice(k, bp->poligono)->x << ", " << pg_vertice(k, bp->poligono)->y << ")";
            o << "\n";
        }
        for (nodo_lista_t *m = l_primero(pl->vigas); m != NULL; m = l_siguiente(m, pl->vigas)) {
            const viga_t *vi = (const viga_t *)l_dato(m);
            o << "viga " << (int)vi_tipo(vi) << " " << vi->secViga.ancho;
            for (uint16_t k = 0; k < vi->num_trozos_viga; k++) {
                const trozo_viga_t *t = vi->trozos_viga[k];
                o << " |";
                for (apoyo_t *ap : {t->apOrg, t->apExt}) {
                    const punto_t *p = ap_punto(ap);
                    o << " " << (int)ap_super_tipo(ap) << " (" << p->x << ", " << p->y << ")";
                    if (ap_super_tipo(ap) == APO_PILAR) o << " p" << pos(ap_elemento(ap), pl->pilares);
                }
                // Which panel field holds which side is not kept by the file.
                std::pair<int, int> a{pos(t->panyo1, pl->panyos), t->lados[0]}, b{pos(t->panyo2, pl->panyos), t->lados[1]};
                if (b < a) std::swap(a, b);
                o << " panyos " << a.first << ":" << a.second << " " << b.first << ":" << b.second;
            }
            o << "\n";
        }
        for (nodo_lista_t *m = l_primero(pl->panyos); m != NULL; m = l_siguiente(m, pl->panyos)) {
            const panyo_t *pa = (const panyo_t *)l_dato(m);
            o << "panyo " << pa_tipo_panyo(pa);
            for (uint16_t c = 0; c < pa->num_recs; c++) {
                o << " |";
                for (nodo_lista_t *n = l_primero(pa->rec_panyo[c]); n != NULL; n = l_siguiente(n, pa->rec_panyo[c])) {
                    const punto_t *p = (const punto_t *)l_dato(n);
                    o << " (" << p->x << ", " << p->y << ")";
                }
            }
            o << "\n";
        }
        for (nodo_lista_t *m = l_primero(pl->pantallas); m != NULL; m = l_siguiente(m, pl->pantallas)) {
            const pantalla_uni_t *s = (const pantalla_uni_t *)l_dato(m);
            o << "pantalla " << s->ncontornos << " contornos, pilares";
            for (int16_t k = 0; k < s->npilares; k++) o << " " << pos(s->pilares[k], pl->pilares);
            o << ", vigas";
            for (int16_t k = 0; k < s->nvigas; k++) o << " " << pos(s->vigas[k], pl->vigas);
            o << ", datos";
            for (int16_t k = 0; s->datos != NULL && k < s->ndatos; k++) o << " " << s->datos[k];
            o << "\n";
        }
        return o.str();
    }
    // The live drop-panel records of a floor: column, point, corners and
    // the positions and kinds of their panels in the floor's list.
    static std::string registros(const planta_uni_t *pl)
    {
        std::ostringstream o;
        for (uint32_t i = 0; pl->abacos != NULL && i < arr_GetNumElementos(pl->abacos); i++) {
            const abaco_t *ab = (const abaco_t *)arr_GetPuntero(pl->abacos, i);
            if (ab == NULL) continue;
            o << ab->abIndPil << " (" << ab->abPunto[0] << ", " << ab->abPunto[1] << ")";
            for (uint16_t k = 0; k < 2 * ab->num_abEsquinas; k++) o << " " << ab->abEsquinas[k];
            o << " |";
            for (uint16_t k = 0; k < ab->num_abPanyos; k++) {
                uint16_t pos = 0;
                l_buscar_posicion(l_condicion_igual, ab->abPanyos[k], pl->panyos, &pos);
                o << " " << pos << ":" << pa_tipo_panyo(ab->abPanyos[k]);
            }
            o << "\n";
        }
        return o.str();
    }
    arm_base_t arm_{};
    EntornoPrueba entorno_;   // the switches the tests change, given back at the end
    pantalla_planta_t pantalla_;
    int16_t progEje_ = 0;
};

#define CONSISTENTE(pl)                                   \
    do {                                                  \
        INVARIANTES_PLANTA(pl);                           \
        EXPECT_EQ(registros_vivos(), "");                 \
        EXPECT_EQ(grabada_y_leida(), "");                 \
    } while (0)
