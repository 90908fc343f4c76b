// Tests of the floor-group file reader: write, read, write again; files of
// older formats from the versioned writer; damaged files refused.
#include "leeplant.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "caseton.h"
#include "cargas.h"
#include "contorno.h"
#include "escplant.h"
#include "murobra.h"
#include "pantuni.h"
#include "progvar.h"
#include "bidir.h"
#include "datmater.h"
#include "obramat.h"
#include "prueba_planta.h"
#include "prueba_plnver.h"
#include "recintos.h"
#include "rectan2.h"
#include "velkio.h"
#include "obrapath.h"
#include "velkdir.h"
#include "piezas.h"
#include "geoobra.h"
#include "glpilar.h"
#include "obrapil.h"
#include "velkconf.h"
#include "velkstr.h"
#include "defectos.h"
#include "textuni.h"
#include "progreso.h"
#include "momento.h"
#include "tramada.h"
#include "vigincl.h"
#include "vigueta.h"
#include "vikpilar.h"
#include "vdefobra.h"
#include "poligon.h"
#include "bigpilar.h"
#include "prueba_obra.h"

namespace {

const char *const FICHERO = "\\usr\\VELK\\GR001.PLN";

// A recording stand-in of the floor program's four slots.
struct llamadas_t {
    int abacos = 0, panyos = 0, vigas = 0, dentro = 0;
    std::vector<uintptr_t> ids;
    std::vector<punto_t> movidos, antiguas, eliminados;
    std::vector<std::string> refs;
    std::vector<const bigpilar_t *> nuevos;
    std::vector<const viga_t *> rehacer;
    size_t panyosAbacos = 0;
};
llamadas_t s_llamadas;

void slot_abacos(array_t *ids, planta_uni_t *)
{
    s_llamadas.abacos++;
    for (uint32_t i = 0; i < arr_GetNumElementos(ids); i++) s_llamadas.ids.push_back((uintptr_t)arr_GetPuntero(ids, i));
}
void slot_panyo(void *) { s_llamadas.panyos++; }
lista_t *slot_vigas(array_t *movidos, array_t *antiguas, array_t *eliminados, array_t *refs, array_t *nuevos,
                    lista_t *rehacer, lista_t *abacos, planta_uni_t *)
{
    llamadas_t &c = s_llamadas;
    c.vigas++;
    for (uint32_t i = 0; i < arr_GetNumElementos(movidos); i++) c.movidos.push_back(((apoyo_t *)arr_GetPuntero(movidos, i))->punto);
    for (uint32_t i = 0; i < arr_GetNumElementos(antiguas); i++) c.antiguas.push_back(*(punto_t *)arr_GetPuntero(antiguas, i));
    for (uint32_t i = 0; i < arr_GetNumElementos(eliminados); i++)
        c.eliminados.push_back(((apoyo_t *)arr_GetPuntero(eliminados, i))->punto);
    for (uint32_t i = 0; i < arr_GetNumElementos(refs); i++) c.refs.push_back((const char *)arr_GetPuntero(refs, i));
    for (uint32_t i = 0; i < arr_GetNumElementos(nuevos); i++) c.nuevos.push_back((const bigpilar_t *)arr_GetPuntero(nuevos, i));
    for (nodo_lista_t *n = l_primero(rehacer); n; n = l_siguiente(n, rehacer)) c.rehacer.push_back((const viga_t *)l_dato(n));
    c.panyosAbacos = l_longitud(abacos);
    return NULL;
}
void slot_dentro(lista_t *, lista_t *, planta_uni_t *) { s_llamadas.dentro++; }

// The small floor's waffle on the dome type CAS1: grid 0.70 x 0.80, ribs
// 0.12 x 0.15, 0.30 deep, code 6.  The job's dome file
// says what is given (the small floor's waffle has no dome until a test
// names it: reticular_en_caseton).
struct caseton_prueba_t {
    double entreeje_x = 0.70, nervio_x = 0.12, canto = 0.30;
    int piezas = 6;
};

class Leeplant : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        unsetenv("FORMATOPLN");
        vdefLectPlanta = 0;
        snprintf(vdefRefBase, sizeof vdefRefBase, "B0");
        // The floor-entry mode, with the four slots registered.
        progEje = PUNIDIR;
        vdefEntradaPlanta = CIERTO;
        s_llamadas = llamadas_t{};
        lpl_registra_funciones_cambios_lectura_planta(slot_abacos, slot_panyo, slot_vigas, slot_dentro);
    }
    void TearDown() override
    {
        for (planta_uni_t *p : leidas_) pl_borra(p);
        unsetenv("FORMATOPLN");
        EXPECT_EQ(lpl_hay_cambios_en_lectura(), 0);
        if (lpl_funciones_registradas()) lpl_libera_funciones_cambios_lectura_planta();
        progEje = 0;
        vdefEntradaPlanta = FALSO;
        PruebaPlanta::TearDown();
    }
    std::string graba(planta_uni_t *pl)
    {
        FILE *f = lc_fopen(FICHERO, "wb", "prueba", __LINE__);
        EXPECT_TRUE(epl_graba_planta(pl, f));
        lc_fclose(f);
        return UnidadPrueba::lee(unidad.en("usr/VELK/GR001.PLN"));
    }
    // The one-way floor type T25 in the data folder of a job (opened when
    // none is), with the spacing and width given in m.
    static void abre_obra()
    {
        if (vdefObra.nombre != NULL) return;
        vdefObra.nombre = cad_duplica("/OBRAS/T.Q8E");
        vdefObra.titulo_1 = cad_duplica("T");
        vdir_crea_directorio("/OBRAS");
        opath_crea_carpeta(vdefObra.nombre, "DAT");
    }
    void tipo_forjado(double entre, double ancho)
    {
        abre_obra();
        char *r = opath_fichero_dat(vdefObra.nombre, "T25.TFO");
        char t[256];
        snprintf(t, sizeof t, "@\r\nT25\r\n1\r\n%g\r\n%g\r\n12\r\n24\r\n36\r\n0.3\r\n0.3\r\n0.3\r\n25\r\n5\r\n",
                 ancho * 100, entre * 100);
        FILE *f = lc_fopen(r, "wb", "prueba", __LINE__);
        fputs(t, f);
        lc_fclose(f);
        cad_libera(r);
    }
    // The dome type CAS1 in the job's data folder (y grid 0.80, ribs 0.15,
    // topping 0.05).
    void caseton(const caseton_prueba_t &c)
    {
        abre_obra();
        caseton_t *cas = cas_crea();
        cas_asigna_nombre("CAS1", cas);
        cas_asigna_igual_xy(0, cas);
        cas_asigna_num_piezas((int8_t)c.piezas, cas);
        cas_asigna_canto(c.canto, cas);
        cas_asigna_capa_compresion(0.05, cas);
        cas_asigna_entreeje(c.entreeje_x, 'x', cas);
        cas_asigna_ancho_nervio(c.nervio_x, 'x', cas);
        cas_asigna_entreeje(0.80, 'y', cas);
        cas_asigna_ancho_nervio(0.15, 'y', cas);
        double macizo = 0, minimo = 0;
        cas_pesos(cas, &macizo, &minimo);
        cas_asigna_volumen(minimo / 2.5, cas);
        EXPECT_TRUE(cas_graba_fichero(cas, NULL, FALSO));
        cas_libera(cas);
    }
    // The small floor with its waffle on CAS1 as the dome file first says.
    static planta_uni_t *reticular_en_caseton(planta_uni_t *pl)
    {
        for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (pa_tipo_panyo(pa) != PANYO_RETICULAR) continue;
            strcpy(pa->nombre_forjado, "CAS1");
            pa->reticula[0] = 700, pa->reticula[1] = 800, pa->nervios[0] = 120, pa->nervios[1] = 150;
            pa->alto = 30, pa->mins[2] = 6;
        }
        return pl;
    }
    void sin_tipo_forjado()
    {
        if (vdefObra.nombre == NULL) return;
        char *r = opath_fichero_dat(vdefObra.nombre, "T25.TFO");
        if (vdir_existe_fichero(r)) vdir_remove(r);
        cad_libera(r);
    }
    // The floor of the file, read against the group's columns (taken over).
    planta_uni_t *lee(const std::string &bytes, lista_t *pilares = NULL, uint16_t ngrDestino = 1)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/GR001.PLN"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        rehacer_ = 0;
        lista_t *porRehacer = NULL;
        planta_uni_t *pl = lpl_lee_planta(pilares, NULL, NULL, f, &porRehacer, 1, ngrDestino, NULL, NULL, FALSO, &rehacer_,
                                          NULL, NULL, &progreso_);
        lc_fclose(f);
        porRehacer_.clear();
        for (nodo_lista_t *n = porRehacer != NULL ? l_primero(porRehacer) : NULL; n; n = l_siguiente(n, porRehacer))
            porRehacer_.push_back((const panyo_t *)l_dato(n));
        if (porRehacer != NULL) l_destruir(porRehacer);
        if (pl != NULL) leidas_.push_back(pl);
        return pl;
    }
    std::vector<const panyo_t *> porRehacer_;   // the panels the last read gave to rebuild
    // A column line "P<n>" of the job at (x, y) with a rectangular piece b x h
    // in every storey; the 1-based number of the line.
    uint16_t linea(double x, double y, double b = 0.3, double h = 0.5)
    {
        obra_t *o = &vdefObra;
        prueba_linea_pilar(o, x, y, 1, [b, h] { return descpiez_crea_hormigon_rectangular(b, h); });
        return ++o->numPilares;
    }
    // The group's column records of the lines, for a read.
    static lista_t *columnas(std::initializer_list<uint16_t> lineas)
    {
        lista_t *l = l_crear();
        for (uint16_t gl : lineas) l_insertar_cola(bp_crea(NULL, gl, 1), l);
        return l;
    }
    int16_t rehacer_ = 0;
    progreso_t progreso_{};
    // A shear wall of one-way floors with two parts, in the floor.
    pantalla_uni_t *pantalla(bigpilar_t *a, bigpilar_t *b)
    {
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        s->ncontornos = 1;
        s->contornos = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        s->contornos[0] = l_crear();
        for (auto [x, y] : {std::pair{0.0, -0.2}, {6.0, -0.2}, {6.0, 0.2}}) l_insertar_cola(p_crea(x, y), s->contornos[0]);
        s->npilares = 2;
        s->pilares = (bigpilar_t **)mem_calloc(2, sizeof(bigpilar_t *));
        s->pilares[0] = a, s->pilares[1] = b;
        s->ndatos = 2;
        s->datos = (uint16_t *)mem_calloc(2, sizeof(uint16_t));
        s->datos[0] = 7, s->datos[1] = 9;
        l_insertar_cola(s, pl_->pantallas);
        return s;
    }
    bigpilar_t *parte(double x, double y)
    {
        bigpilar_t *bp = pilar(x, y);
        bp->pilarOpantalla = 1;
        bp->dimx = 0.3, bp->dimy = 1.2, bp->angulo = 0.5;
        return bp;
    }
    // The small floor: shear-wall parts, a shared trimmer support, a free
    // end, a displaced pair, three beams (one labelled, one with outline and
    // special points), each load kind.
    // The job's shear walls 1 and 2, standing in group 1, that the parts of
    // the fixture's floors name.
    static void pantallas_de_la_obra()
    {
        if (obra_num_pantallas(&vdefObra) > 0) return;
        prueba_pantalla_recta(&vdefObra, "M1", 0, 6, 0, 0, 1);
        prueba_pantalla_recta(&vdefObra, "M2", 0, 6, 0, 0, 1);
        vdef_actualiza_num_pantallas();
    }
    planta_uni_t *planta_pequenya()
    {
        pantallas_de_la_obra();
        planta_uni_t *pl = planta();
        bigpilar_t *c1 = parte(0, 0), *c2 = parte(6, 0);
        pantalla(c1, c2);
        apoyo_t *s = apoyo(APO_VIGA, 3, 0);
        ap_asigna_referencia("B1", s);
        apoyo_t *libre = apoyo(APO_NADA, 3, 4);
        viga(VPLANA, 0.3, {c1, s, c2});
        viga_t *v2 = viga(VPLANA, 0.25, {s, libre});
        apoyo_t *b = apoyo(APO_VIGA, 0, 5);
        viga_t *v3 = viga(VT_CANTOF, 0.4, {c1, b, c2}, 0.5);
        desplaza(v3->trozos_viga[1], 0, 0.1, 5);
        v2->rotuloTexto = strdup("V-101");
        v2->rotuloAuto = 0, v2->rotuloLado = 1, v2->rotuloDx = 0.5f, v2->rotuloDy = -0.25f;
        v3->num_puntos_org = 2;
        v3->puntos_org = (punto_t *)mem_malloc(2 * sizeof(punto_t));
        v3->puntos_org[0] = punto_t{0.1, 0.2}, v3->puntos_org[1] = punto_t{0.3, 0.4};
        v3->num_seg_org = 1;
        v3->segs_org = (segViga_t *)mem_malloc(sizeof(segViga_t));
        v3->segs_org[0] = segViga_t{1, 1};
        v3->num_puntos_esp = 4;
        v3->puntos_esp = (punto_t *)mem_calloc(4, sizeof(punto_t));
        v3->puntos_esp[2] = punto_t{2.5, 1.5};
        l_insertar_cola(car_crea(p_crea(1, 1), 2.5, 2), pl->cargasp);
        l_insertar_cola(carl_crea(p_crea(0, 1), p_crea(4, 1), 3.5, 1), pl->cargasl);
        lista_t *ext = l_crear();
        for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}}) l_insertar_cola(p_crea(x, y), ext);
        lista_t *kept = l_crear();
        l_insertar_cola(p_crea(0.5, 0.5), kept);
        l_insertar_cola(car_crea(co_crea(co_crea_recinto(ext), rt_crea(p_crea(0, 0), p_crea(1, 1), 0.5), kept), 4.5, 3),
                        pl->cargass);
        con_panyos(pl);
        return pl;
    }
    static void contorno(panyo_t *pa, double x)
    {
        pa->num_recs = 1;
        pa->rec_panyo = (lista_t **)mem_calloc(1, sizeof(lista_t *));
        pa->rec_panyo[0] = l_crear();
        for (auto [a, b] : {std::pair{x, 0.0}, {x + 1, 0.0}, {x + 1, 1.0}}) l_insertar_cola(p_crea(a, b), pa->rec_panyo[0]);
    }
    // Panels of every kind but hollow-core and slab on ground on the
    // pieces of the small floor, and each closing section.
    void con_panyos(planta_uni_t *pl)
    {
        auto t = [&](int v, int k) {
            nodo_lista_t *n = l_nodo_posicion(v, pl->vigas);
            return ((viga_t *)l_dato(n))->trozos_viga[k];
        };
        trozo_viga_t *t10 = t(1, 0), *t11 = t(1, 1), *t20 = t(2, 0), *t30 = t(3, 0), *t31 = t(3, 1);
        panyo_t *a = panyo(PANYO_UNIDIR, {{t10, LADO_TRV_IZQ}, {t11, LADO_TRV_IZQ}});
        panyo_t *b = panyo(PANYO_LOSA, {{t11, LADO_TRV_DER}, {t20, LADO_TRV_IZQ}});
        panyo_t *c = panyo(PANYO_HUECO, {{t30, LADO_TRV_IZQ}, {t31, LADO_TRV_IZQ}});
        panyo_t *d = panyo(PANYO_RETICULAR, {{t10, LADO_TRV_DER}, {t30, LADO_TRV_DER}});
        panyo_t *e = panyo(PANYO_ABACO, {{t20, LADO_TRV_DER}, {t31, LADO_TRV_DER}});
        double x = 0;
        for (panyo_t *pa : {a, b, c, d, e}) contorno(pa, x++);
        a->entre = 70, a->ancho = 12, strcpy(a->nombre_forjado, "T25"), a->punto = punto_t{1.5, 2.5};
        a->num_momentos = 2;
        a->momentos = mem_calloc(2, sizeof(momento_m_t *));
        ((momento_m_t **)a->momentos)[0] = mom_crea(5, 1, 0);
        ((momento_m_t **)a->momentos)[1] = mom_crea(-3, 4, 1);
        lista_t *al = l_crear();
        for (double v : {0.25, 0.5}) {
            double *p = (double *)mem_malloc(sizeof(double));
            *p = v;
            l_insertar_cola(p, al);
        }
        a->alineaciones_viguetas = al;
        vigueta_t vt{};
        vt.org = punto_t{0, 0}, vt.ext = punto_t{2, 0}, vt.longOrg = 100, vt.longExt = 150, vt.vt_id = '2';
        l_insertar_cola(vt_crea(&vt), a->viguetas);
        a->idTramada = 1;
        b->entre = 1, b->alineaciones_viguetas = (void *)(uintptr_t)12, b->pos_texto[0] = 5, b->pos_texto[1] = 6;
        b->desnivel = -10;
        d->entre = 3, d->reticula[0] = 700, d->reticula[1] = 800, d->nervios[0] = 120, d->nervios[1] = 150;
        e->entre = 2, e->alto = 45, e->momentos = d;
        pl->tramadas = arr_Crear(0, elem_PUNTERO, 0);
        tram_anyade("TR", 1, pl->tramadas);
        pl_asigna_baseRotulosAlineaciones("ALN", pl);
        pl->alivigas = arr_Crear(0, elem_PUNTERO, 0);
        aliviga_t *ali = alvi_crea(CIERTO);
        alvi_anyade_posicion(1, ali, CIERTO);
        alvi_anyade_posicion(3, ali, CIERTO);
        arr_AnyadirPuntero(pl->alivigas, ali);
        linea_igualacion_t *li = prueba_linea_igualacion();
        li->posicion = 2, li->origen = punto_t{0, 1}, li->extremo = punto_t{3, 1}, li->long_org = 7, li->long_ext = 8;
        arr_AnyadirPuntero(pl->array_lineas_igualacion, li);
        alineacion_alveoplaca_t *hc = prueba_alineacion_alveoplaca(41);
        arr_AnyadirPuntero(pl->array_alineaciones_alveoplacas, hc);
        refuerzo_arm_forjado_t *rf = prueba_refuerzo();
        ((ref_barras_t *)rf->refuerzo)->datos.indDiam = 9;
        arr_AnyadirPuntero(pl->refuerzosArmForjado, rf);
        panyo_t *delAbaco = NULL;
        for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
            if (pa_tipo_panyo((panyo_t *)l_dato(n)) == PANYO_ABACO) delAbaco = (panyo_t *)l_dato(n);
        lista_t *suyos = l_crear(), *esquinas = l_crear();
        l_insertar_cola(delAbaco, suyos);
        l_insertar_cola(p_crea(1, 2), esquinas);
        ab_crea(0, 0.5, 0.5, suyos, esquinas, 0.0, 1.0, pl);
        l_destruir(suyos);
        l_destruir_con_datos((l_destructor_t)p_libera, esquinas);
        pl->apoyosInc = arr_Crear(0, elem_PUNTERO, 0);
        for (int k = 0; k < 2; k++) {
            apoyo_incl_t *api = (apoyo_incl_t *)mem_calloc(1, sizeof(apoyo_incl_t));
            api->idAPI = (uint16_t)(k + 1);
            api->numVigas = 1;
            api->vigas = (int16_t *)mem_malloc(sizeof(int16_t));
            api->vigas[0] = 4;
            api->tipo = k == 0 ? API_PILAR : API_VIGA;
            api->punto = k == 0 ? punto_t{0, 0} : punto_t{3, 2};
            api->elemento = k == 0 ? l_dato(l_primero(pl->pilares)) : l_dato(l_nodo_posicion(2, pl->vigas));
            api->posicion = k == 0 ? API_SIN_POSICION : 5000;
            arr_AnyadirPuntero(pl->apoyosInc, api);
        }
    }
    std::vector<planta_uni_t *> leidas_;
};

TEST_F(Leeplant, GrabarLeerYGrabarDaLosMismosBytes)
{
    planta_uni_t *pl = planta_pequenya();
    const std::string bytes = graba(pl);
    planta_uni_t *leida = lee(bytes);
    ASSERT_NE(leida, nullptr);
    INVARIANTES_PLANTA(leida);
    EXPECT_EQ(l_longitud(leida->vigas), 3u);
    EXPECT_EQ(l_longitud(leida->pilares), 2u);
    EXPECT_EQ(l_longitud(leida->pantallas), 1u);
    EXPECT_EQ(l_longitud(leida->cargass), 1u);
    EXPECT_STREQ(leida->refBaseBrochal, "B0");
    EXPECT_EQ(graba(leida), bytes);
    // Panels with what each kind keeps, and the closing sections.
    ASSERT_EQ(l_longitud(leida->panyos), 5u);
    std::vector<panyo_t *> p;
    for (nodo_lista_t *n = l_primero(leida->panyos); n; n = l_siguiente(n, leida->panyos)) p.push_back((panyo_t *)l_dato(n));
    EXPECT_EQ(pa_tipo_panyo(p[0]), PANYO_UNIDIR);
    EXPECT_STREQ(p[0]->nombre_forjado, "T25");
    EXPECT_EQ(p[0]->num_momentos, 2);
    EXPECT_EQ(mom_vigueta(((momento_m_t **)p[0]->momentos)[1]), 4);
    EXPECT_EQ(l_longitud(pa_alineaciones_viguetas(p[0])), 2u);
    EXPECT_EQ(l_longitud(p[0]->viguetas), 1u);
    ASSERT_NE(tram_busca_numero(p[0]->idTramada, leida), nullptr);
    EXPECT_STREQ(tram_busca_numero(p[0]->idTramada, leida)->texto, "TR");
    EXPECT_EQ(pa_lo_id_losa(p[1]), 12);
    EXPECT_EQ(p[1]->desnivel, -10);
    EXPECT_EQ(pa_tipo_panyo(p[2]), PANYO_HUECO);
    EXPECT_EQ(p[3]->pps[1], 80);    // rib spacing cm from the grid
    EXPECT_EQ(p[3]->mins[1], 15);   // rib width cm
    EXPECT_EQ(pa_reticular_del_abaco(p[4]), p[3]);
    EXPECT_STREQ(leida->baseRotulosAlineaciones, "ALN");
    ASSERT_NE(leida->alivigas, nullptr);
    EXPECT_EQ(alvi_num_viga(1, (aliviga_t *)arr_GetPuntero(leida->alivigas, 0)), 3);
    EXPECT_EQ(arr_GetNumElementos(leida->array_lineas_igualacion), 1u);
    ASSERT_EQ(arr_GetNumElementos(leida->abacos), 1u);
    EXPECT_EQ(((abaco_t *)arr_GetPuntero(leida->abacos, 0))->abPanyos[0], p[4]);
    EXPECT_EQ(((abaco_t *)arr_GetPuntero(leida->abacos, 0))->abEsquinas[1], 1500);
    ASSERT_EQ(arr_GetNumElementos(leida->apoyosInc), 2u);
    EXPECT_EQ(((apoyo_incl_t *)arr_GetPuntero(leida->apoyosInc, 0))->elemento, l_dato(l_primero(leida->pilares)));
    EXPECT_EQ(((apoyo_incl_t *)arr_GetPuntero(leida->apoyosInc, 1))->elemento, l_dato(l_nodo_posicion(2, leida->vigas)));
    EXPECT_EQ(s_llamadas.vigas, 0);
}

// The parts of a job shear wall read back as the generator makes them: at
// the group's working floor, with the outline of their size turned by their
// angle, so that the read floor finds a point on a part as the saved one did.
TEST_F(Leeplant, PartesDePantallaLeidasConSuContorno)
{
    anyade_grupo(1);
    prueba_pantalla_recta(&vdefObra, "M1", 0, 6, 0, 0, 1);
    vdef_actualiza_num_pantallas();
    planta_uni_t *pl = planta();
    std::vector<bigpilar_t *> partes;
    for (double x : {0.0, 6.0}) {
        bigpilar_t *bp = bp_crea_de_pantalla(NULL, 1, (int16_t)vdef_planta_activa_grupo(1), x, 0, 1.2, 0.3, 0.5);
        bp_asigna_poligono(vik_rectangulo_pantalla(bp, 0.6, 0.6, 0.15, 0.15, 0.5), bp);
        l_insertar_cola(bp, pl->pilares);
        partes.push_back(bp);
    }
    viga_t *muro = viga(VPIL_PANTALLA, 0.3, {partes[0], partes[1]});
    PruebaPlanta::pantalla({partes[0], partes[1]}, {muro});
    const std::string bytes = graba(pl);
    planta_uni_t *leida = lee(bytes);
    ASSERT_NE(leida, nullptr);
    INVARIANTES_PLANTA(leida);
    ASSERT_EQ(l_longitud(leida->pilares), 2u);
    ASSERT_EQ(l_longitud(leida->pantallas), 1u);
    const pantalla_uni_t *s = (const pantalla_uni_t *)l_cabeza(leida->pantallas);
    ASSERT_EQ(s->npilares, 2);
    ASSERT_EQ(s->nvigas, 1);
    EXPECT_EQ(s->vigas[0], l_cabeza(leida->vigas));
    for (int k = 0; k < 2; k++) {
        SCOPED_TRACE(k);
        const bigpilar_t *a = partes[(size_t)k], *b = s->pilares[k];
        EXPECT_EQ(l_dato(l_nodo_posicion(k + 1, leida->pilares)), b);
        EXPECT_TRUE(bp_es_de_pantalla(b));
        EXPECT_EQ(b->nplanta, a->nplanta);
        ASSERT_NE(b->poligono, nullptr);
        ASSERT_EQ(pg_caras(b->poligono), pg_caras(a->poligono));
        for (int32_t v = 1; v <= pg_caras(a->poligono); v++) {
            EXPECT_NEAR(pg_vertice(v, b->poligono)->x, pg_vertice(v, a->poligono)->x, 1e-9) << v;
            EXPECT_NEAR(pg_vertice(v, b->poligono)->y, pg_vertice(v, a->poligono)->y, 1e-9) << v;
        }
        // A point on the part's far corner, off its centre.
        const punto_t esquina = {a->centro.x + 0.55 * std::cos(0.5), a->centro.y + 0.55 * std::sin(0.5)};
        EXPECT_TRUE(bp_contiene_punto(&esquina, b));
    }
    const viga_t *v = (const viga_t *)l_cabeza(leida->vigas);
    EXPECT_EQ(ap_elemento(v->trozos_viga[0]->apOrg), s->pilares[0]);
    EXPECT_EQ(ap_elemento(v->trozos_viga[0]->apExt), s->pilares[1]);
    EXPECT_EQ(graba(leida), bytes);
}

// A one-way panel made a solid slab (as the panel editor does it: its
// moments and alignments dropped, the slab identifier in their slot) keeps
// its reference point and its slab point through a write and a read.
TEST_F(Leeplant, PanyoHechoLosaConservaSusPuntos)
{
    planta_uni_t *pl = planta_pequenya();
    panyo_t *pa = (panyo_t *)l_dato(l_primero(pl->panyos));
    ASSERT_EQ(pa_tipo_panyo(pa), PANYO_UNIDIR);
    mom_libera_momentos((momento_m_t **)pa->momentos, (int16_t)pa->num_momentos);
    pa->momentos = NULL, pa->num_momentos = 0;
    l_destruir_con_datos(mem_free, (lista_t *)pa->alineaciones_viguetas);
    pa->alineaciones_viguetas = (void *)(uintptr_t)7;
    pa_libera_datos_tipo(pa);
    pa->tipo_panyo = PANYO_LOSA, pa->entre = 1, pa->ancho = 0, pa->entrVta = 0;
    pa->nombre_forjado[0] = '\0';
    pa->datos_tipo_panyo = pa_crea_arm_base();
    pa->punto = punto_t{1.25, 0.75};
    punto_t centro;
    pa_punto_relativo(pa, 0, 0, &centro);
    const punto_t losa{centro.x + 0.1, centro.y - 0.05};
    pa_asigna_punto_losa(&losa, pa);
    punto_t esperado;
    pa_punto_losa(pa, &esperado);
    const std::string bytes = graba(pl);
    planta_uni_t *leida = lee(bytes);
    ASSERT_NE(leida, nullptr);
    const panyo_t *l = (const panyo_t *)l_dato(l_primero(leida->panyos));
    ASSERT_EQ(pa_tipo_panyo(l), PANYO_LOSA);
    EXPECT_DOUBLE_EQ(l->punto.x, 1.25);
    EXPECT_DOUBLE_EQ(l->punto.y, 0.75);
    punto_t leido;
    pa_punto_losa(l, &leido);
    EXPECT_NEAR(leido.x, esperado.x, 1e-9);
    EXPECT_NEAR(leido.y, esperado.y, 1e-9);
    EXPECT_EQ(pa_lo_id_losa(l), 7);
    EXPECT_EQ(graba(leida), bytes);
}

TEST_F(Leeplant, FormatosEscritosSeLeenComoEseFormato)
{
    planta_uni_t *pl = planta_pequenya();
    for (int f = 59; f <= 74; f++) {
        setenv("FORMATOPLN", std::to_string(f).c_str(), 1);
        const std::string bytes = graba(pl);
        planta_uni_t *leida = lee(bytes);
        ASSERT_NE(leida, nullptr) << f;
        EXPECT_EQ(formFich, f == 61 ? 60 : f);
        INVARIANTES_PLANTA(leida);
        EXPECT_EQ(graba(leida), bytes) << f;
    }
}

// A floor of beam supports only, at every format at which a field of the
// support, beam or load records appears, and the format before it.
TEST_F(Leeplant, FormatosAntiguosDanLaPlantaEsperada)
{
    for (int F : {4, 5, 6, 7, 8, 9, 13, 14, 16, 17, 18, 19, 21, 22, 29, 30, 31, 32, 35, 36, 38, 39, 51, 52, 57, 58,
                  63, 64, 72, 73, 74}) {
        plnver_planta_t d;
        d.nombre = "Planta " + std::to_string(F);
        d.vacia = 0;
        d.refBase = "X7";
        d.tramada = "T";
        plnver_apoyo_t a, b;
        a.tipo = 2, a.punto = {1, 2}, a.n = 3, a.referencia = "R1", a.puntoRef = {1.5, 2.5}, a.marca = 0, a.trozos = 1;
        b.tipo = 3, b.punto = {4, 2}, b.n = 1, b.puntoRef = {4, 2}, b.trozos = 1;
        d.apoyos = {a, b};
        plnver_viga_t v;
        v.ancho = 0.3, v.flecha = 1.25, v.ladoOrg = 1, v.ladoExt = 2;
        v.trozos = {{1, 1, 2, 1, 0}};
        v.tipoAntiguo = std::string(1, '\0') + std::string(8, '\0');
        v.sec.tipo = VT_CANTOF, v.sec.d[0] = 0.3;
        v.puntosOrg = {{1.5, 2.25}};
        v.segsOrg = {{1, 0}};
        v.estado = 2, v.serieArmado = 3, v.conexionOrg = 1, v.conexionExt = 2, v.momMinNeg = -5, v.momMinPos = 6;
        v.coef[0] = 9000, v.coef[1] = 8000;
        v.rotuloAuto = 0, v.rotuloLado = 1, v.rotuloDx = 0.5f, v.rotuloDy = 0.75f, v.rotulo = "AB";
        v.flechaSCU = 11;
        d.vigas = {v};
        d.cargasp = {{{1, 1}, 9.81, 2}};
        planta_uni_t *pl = lee(plnver_escribe(d, F));
        ASSERT_NE(pl, nullptr) << F;
        INVARIANTES_PLANTA(pl);
        EXPECT_STREQ(pl->nombre, d.nombre.c_str());
        EXPECT_STREQ(pl->refBaseBrochal, F >= 8 ? "X7" : "B0") << F;
        EXPECT_STREQ(pl->textoTramada, F >= 22 ? "T" : "") << F;
        ASSERT_EQ(l_longitud(pl->vigas), 1u);
        const viga_t *vi = (const viga_t *)l_dato(l_primero(pl->vigas));
        EXPECT_EQ(vi->secViga.tipoViga, F >= 52 ? VT_CANTOF : VPLANA) << F;
        EXPECT_FLOAT_EQ(vi->flecha, F >= 6 ? 1.25f : 0.0f) << F;
        EXPECT_EQ(vi->estado, F >= 5 ? 2 : 0) << F;
        EXPECT_EQ(vi->serieArmado, F >= 14 ? 3 : 0) << F;
        EXPECT_EQ(vi->conexionExt, F >= 17 ? 2 : 0) << F;
        EXPECT_EQ(vi->momMinNeg, F >= 19 ? -5 : 0) << F;
        EXPECT_EQ(vi->coefEmpotramiento[1], F >= 39 ? 8000 : 10000) << F;
        EXPECT_STREQ(vi->rotuloTexto, F >= 30 ? "AB" : nullptr) << F;
        EXPECT_EQ(vi->flechaSCU, F >= 36 ? 11 : 0) << F;
        ASSERT_EQ(vi->num_puntos_org, 1);
        EXPECT_DOUBLE_EQ(vi->puntos_org[0].y, 2.25);
        const apoyo_t *o = vi->trozos_viga[0]->apOrg;
        EXPECT_EQ(o->tipo, APO_VIGA);
        EXPECT_STREQ(o->referencia->texto, "R1");
        // The user placed the label (0) from 32; before, the label is
        // placed automatically, as a new support's is.
        EXPECT_EQ(o->referencia->marca, F >= 32 ? 0 : 1) << F;
        EXPECT_EQ(vi->trozos_viga[0]->apExt->tipo, APO_NADA);
        ASSERT_EQ(l_longitud(pl->cargasp), 1u);
        EXPECT_DOUBLE_EQ(car_valor((carga_puntual_t *)l_dato(l_primero(pl->cargasp))), 9.81);
    }
}

// A column of the file that the group no longer has: its supports become one
// free end at the mean of their points, and the floor is marked changed.
TEST_F(Leeplant, PilarBorradoDejaUnApoyoLibreEnElPuntoMedio)
{
    plnver_planta_t d;
    d.vacia = 0;
    plnver_pilar_t p9;
    p9.nombre = "P9";
    p9.posicion = {1, 0};
    d.pilares = {p9};
    plnver_apoyo_t c1, c2, e1, e2;
    c1.tipo = c2.tipo = 1;
    c1.punto = {0, 0}, c2.punto = {2, 0};
    e1.tipo = e2.tipo = 3, e1.n = e2.n = 1, e1.trozos = e2.trozos = 1;
    e1.punto = {0, 5}, e2.punto = {2, 5};
    d.apoyos = {c1, e1, c2, e2};
    plnver_viga_t v;
    v.ancho = 0.3, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3;
    v.trozos = {{1, 0, 2, 1, 0}};
    plnver_viga_t w = v;
    w.trozos = {{3, 0, 4, 1, 0}};
    d.vigas = {v, w};
    planta_uni_t *pl = lee(plnver_escribe(d, 74));
    ASSERT_NE(pl, nullptr);
    INVARIANTES_PLANTA(pl);
    EXPECT_EQ(pl_hayCambios(pl), CIERTO);
    const viga_t *a = (const viga_t *)l_dato(l_primero(pl->vigas));
    const viga_t *b = (const viga_t *)l_dato(l_ultimo(pl->vigas));
    apoyo_t *libre = a->trozos_viga[0]->apOrg;
    EXPECT_EQ(libre, b->trozos_viga[0]->apOrg);
    EXPECT_EQ(libre->tipo, APO_NADA);
    EXPECT_DOUBLE_EQ(libre->punto.x, 1.0);
    EXPECT_EQ(ap_num_trozos(libre), 2);
}

// Three beams between three supports with three panels on their sides,
// each load kind, each closing section: the floor of the table below.
plnver_planta_t planta_de_formatos(int F)
{
    plnver_planta_t d;
    d.nombre = "F" + std::to_string(F);
    d.vacia = 0;
    plnver_pilar_t p1;
    p1.nombre = "P1", p1.posicion = {10, 10};
    d.pilares = {p1};
    plnver_apoyo_t a, b, c;
    a.tipo = 2, a.punto = {1.23449999, 2.0}, a.n = 1, a.trozos = 2;
    b.tipo = 3, b.punto = {4, 2}, b.n = 1, b.trozos = 2;
    c.tipo = 3, c.punto = {1, 6}, c.n = 1, c.trozos = 2;
    d.apoyos = {a, b, c};
    auto viga = [](plnver_trozo_t t) {
        plnver_viga_t v;
        v.ancho = 0.3, v.trozos = {t}, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3;
        v.tipoAntiguo = std::string(1, '\0') + std::string(8, '\0');
        return v;
    };
    d.vigas = {viga({1, 1, 2, 1, 0}), viga({1, 2, 3, 1, 0}), viga({2, 2, 3, 2, 0})};
    const plnver_puntos_t tri = {{0, 0}, {1, 0}, {1, 1}};
    plnver_panyo_t u;   // one-way
    u.tipo = 2, u.entre = 0.70, u.ancho = 0.12, u.alto = 0.30, u.nombre = "T1", u.punto = {2.00000001, 3};
    u.trozos = {{1, 0, 1}, {2, 0, 2}};
    u.alineaciones = {0.5};
    plnver_vigueta_t vt;
    vt.ext = {2, 0}, vt.longOrg = 0.1f, vt.valor[1] = 9;
    u.viguetas = {vt};
    u.momentos = {{5, 1, 0}};
    u.contornos = {tri};
    u.a = 5, u.entrega = 7, u.tramada = "H1", u.b = 3, u.c = 4, u.d = 5, u.e[0] = 6, u.f = 90, u.error = 1, u.g = 2;
    u.terreno[0] = 1.5, u.cim = 1;
    u.limites[0] = 20, u.limites[1] = 10;
    plnver_panyo_t l;   // solid slab; its flag byte makes it a slab on ground from 51 to 66
    l.tipo = 3, l.entre = 0.01, l.idLosa = 12, l.losa[0] = 8, l.losa[1] = -9, l.g = 1, l.contornos = {tri, tri};
    l.sobreTerreno = 1;
    l.trozos = {{1, 0, 2}, {3, 0, 1}};
    plnver_vigueta_t portador;   // how files before 68 kept an equalization line: layer 2
    portador.ext = {2, 1}, portador.id = '5';
    l.viguetas = {portador};
    plnver_panyo_t w;   // waffle
    w.tipo = 4, w.entre = 0.03, w.nervios[0] = 11, w.reticula[0] = 700, w.contornos = {tri};
    w.trozos = {{2, 0, 1}, {3, 0, 2}};
    // The per-kind blocks from 71: the two-way record (version 1, four
    // pairs), from 72 the one-way version 1 and the minimum moments, here
    // with no check (version 1, kind 0).
    plnver_bytes_t bi, uni;
    bi.u16(1);
    for (int i = 0; i < 4; i++) bi.u16(200 + i), bi.u16(i);
    if (F >= 72) uni.u16(1), uni.u16(1), uni.u16(0);
    u.datosTipo = uni.b, l.datosTipo = w.datosTipo = bi.b;
    d.panyos = {u, l, w};
    d.tramada = "T";
    d.cargasp = {{{1.23449999, 2}, 9.81, 2}};
    plnver_abaco_t abaco;   // of a waffle panel: read, and dropped
    abaco.panyos = {3};
    d.abacos = {abaco};
    d.conBase = true, d.baseAlineaciones = "AL";
    plnver_zona_t zona;   // a zone of one bar with hooks, over mesh 3 from zone format 1
    zona.diametro = 7, zona.limite = {0, 0.1};
    zona.barras = {{{0, 0}, {1, 0}, 1, 2}};
    zona.mallas = {3};
    d.refuerzos = {plnver_zona(zona, F >= 59 ? 1 : 0)};
    d.lineasIgualacion = {{3, {0, 1}, {2, 1}, 4, 5}};
    d.alveoplacas = {41};
    d.conAlineaciones = true;
    plnver_aliviga_t al;
    al.vigas = {{1, 1}, {2, 0}, {3, 40}};
    al.h = 1, al.detalle = true, al.nombre = "A1", al.tramos = {0, 2.5};
    d.alineaciones = {al};
    plnver_api_t api;
    api.id = 7, api.vigas = {3}, api.tipo = 1, api.punto = {10, 10}, api.elemento = 0, api.nombre = "P1";
    api.posicion = -1;
    d.apoyosInc = {api};
    return d;
}

// Every format at which a field of the panels, loads and closing sections
// appears or changes, and the one before it: the defaults of what is absent
// and the conversions of old files.
TEST_F(Leeplant, FormatosAntiguosDePanyosCargasYSeccionesFinales)
{
    linea(10, 10);
    internacional_t in = Internacional;
    in.norma = 1, in.idioma = 1, in.sistema_unidades = 2;   // the unit setting 1
    def_asigna_internacional(&in);
    for (int F : {4, 9, 10, 11, 12, 21, 22, 23, 24, 25, 26, 27, 28, 29, 32, 33, 34, 36, 37, 38, 39, 42, 43, 44, 45, 46, 47,
                  48, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74}) {
        SCOPED_TRACE(F);
        s_llamadas = llamadas_t{};
        planta_uni_t *pl = lee(plnver_escribe(planta_de_formatos(F), F), columnas({1}));
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
        EXPECT_EQ(pl_hayCambios(pl), F < 65 || F == 68 ? CIERTO : FALSO);   // points of floats; lines at the end
        ASSERT_EQ(l_longitud(pl->panyos), 3u);
        std::vector<panyo_t *> p;
        for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos)) p.push_back((panyo_t *)l_dato(n));
        panyo_t *u = p[0], *l = p[1], *w = p[2];
        EXPECT_EQ(pa_tipo_panyo(u), PANYO_UNIDIR);
        EXPECT_EQ(pa_tipo_panyo(l), F >= 51 && F <= 66 ? PANYO_LOSA_CIMENTACION : PANYO_LOSA);
        EXPECT_EQ(pa_tipo_panyo(w), PANYO_RETICULAR);
        // Points before 65 back to what was entered.
        EXPECT_DOUBLE_EQ(u->punto.x, F < 65 ? 2.0 : 2.00000001);
        const apoyo_t *a = ((viga_t *)l_dato(l_primero(pl->vigas)))->trozos_viga[0]->apOrg;
        EXPECT_DOUBLE_EQ(a->punto.x, F < 65 ? 1.2345 : 1.23449999);
        const carga_puntual_t *cp = (const carga_puntual_t *)l_dato(l_primero(pl->cargasp));
        EXPECT_DOUBLE_EQ(((const punto_t *)cp->elemento)->x, F < 65 ? 1.2345 : 1.23449999);
        // Loads of the unit setting 1 before 48 were in kN.
        EXPECT_NEAR(car_valor((carga_puntual_t *)cp), F < 48 ? 10.2 : 9.81, 1e-12);
        // Beams of float files are rebuilt.
        EXPECT_EQ(s_llamadas.vigas, F < 65 ? 1 : 0);
        EXPECT_EQ(s_llamadas.rehacer.size(), F < 65 ? 3u : 0u);
        EXPECT_EQ(rehacer_, F < 65 ? 1 : 0);
        // Fields of the panel record at their formats.
        EXPECT_EQ(u->parte, F >= 10 ? 5 : 0);
        EXPECT_EQ(u->capaComp, 0);
        EXPECT_EQ(u->entrVta, F >= 11 ? 7 : 0);
        EXPECT_STREQ(tram_busca_numero(u->idTramada, pl) ? tram_busca_numero(u->idTramada, pl)->texto : "", F >= 22 ? "H1" : "");
        EXPECT_EQ(u->pos_texto[0], F >= 22 ? 3 : 0);
        EXPECT_EQ(u->pos_texto[1], F >= 22 ? 4 : 0);
        EXPECT_EQ(u->grupo, F >= 25 ? 5 : 0);
        EXPECT_EQ(u->desnivel, F >= 26 ? 6 : 0);
        // the box: the outer contour's, whatever the format
        double xmin, xmax, ymin, ymax;
        r_limites(&xmin, &xmax, &ymin, &ymax, pa_contorno_exterior(u));
        EXPECT_EQ(u->caja_ancho, (uint16_t)std::ceil((xmax - xmin) * 100));
        // Minimum moments: the job's before 46, the two bytes up to 71, the
        // per-kind block after.
        const momentos_minimos_t *mm = pa_datos_unidir(u);
        ASSERT_NE(mm, nullptr);
        EXPECT_EQ(mm->comprobacion, F < 46 ? MMIN_COMPROBAR_CON_OBRA : F <= 71 ? MMIN_COMPROBAR_CON_VALORES
                                                                                 : MMIN_NO_HACER_COMPROBACION);
        if (F >= 46 && F <= 71 && mm->tramos_mom_min != NULL) {
            EXPECT_EQ(mm->tramos_mom_min[2].neg_extremo, 20);
            EXPECT_EQ(mm->tramos_mom_min[0].positivo, 10);
        }
        // Two-way records: read from 71, undefined before.
        const arm_base_t *ab = pabi_arm_base(l);
        ASSERT_NE(ab, nullptr);
        EXPECT_EQ(ab->cada[3], F >= 71 ? 203 : -1);
        EXPECT_EQ(pabi_arm_base(w)->fi[2], F >= 71 ? 2 : -1);
        EXPECT_EQ(u->coefEmpotramiento, F >= 34 ? 90 : 100);
        EXPECT_EQ(u->marca_error, F >= 43 ? 1 : 0);
        EXPECT_EQ(u->valor_124, F >= 51 ? 2 : 0);
        EXPECT_EQ(u->tensionAdmisible, F >= 54 ? 1.5 : 0.0);
        EXPECT_EQ(u->reservado_byte, F >= 57 ? 1 : 0);
        EXPECT_EQ(u->trozos_viga[1]->lados[0] + u->trozos_viga[1]->lados[1], F >= 53 ? 2 + 1 : 0);
        EXPECT_EQ(l->num_recs, F >= 23 ? 2 : 1);
        const uint32_t punto_losa = (uint32_t)(uintptr_t)l->momentos;   // y low, x high
        EXPECT_EQ((int16_t)(punto_losa & 0xFFFF), F >= 38 ? 8 : 0);
        EXPECT_EQ((int16_t)(punto_losa >> 16), F >= 38 ? -9 : 0);
        EXPECT_EQ(pa_lo_id_losa(l), 12);
        EXPECT_EQ(w->reticula[0], F >= 37 ? 700 : 110);   // older: from the centimetre bytes
        EXPECT_EQ(w->pps[0], 11);
        ASSERT_EQ(l_longitud(u->viguetas), 1u);
        EXPECT_EQ(((vigueta_t *)l_dato(l_primero(u->viguetas)))->valor[1], F >= 45 ? 9 : 0);
        EXPECT_EQ(u->num_momentos, 1);
        EXPECT_EQ(l_longitud(pa_alineaciones_viguetas(u)), 1u);
        EXPECT_STREQ(pl->textoTramada, F >= 22 ? "T" : "");
        // Closing sections.
        EXPECT_EQ(pl->abacos != nullptr && arr_GetNumElementos(pl->abacos) == 0, F >= 24);
        EXPECT_STREQ(pl->baseRotulosAlineaciones, F >= 29 ? "AL" : nullptr);
        EXPECT_EQ(arr_GetNumElementos(pl->refuerzosArmForjado), F >= 56 ? 1u : 0u);
        // Equalization lines: computed from the one-way panels before 68, read after.
        ASSERT_EQ(arr_GetNumElementos(pl->array_lineas_igualacion), 1u);
        EXPECT_EQ(((linea_igualacion_t *)arr_GetPuntero(pl->array_lineas_igualacion, 0))->posicion, F >= 68 ? 3 : 2);
        EXPECT_EQ(l_longitud(l->viguetas), F >= 68 ? 1u : 0u);   // the old carrier joist became the line
        if (F >= 56) {
            const ref_barras_t *rb = (const ref_barras_t *)((refuerzo_arm_forjado_t *)arr_GetPuntero(pl->refuerzosArmForjado, 0))->refuerzo;
            EXPECT_EQ(rb->datos.indDiam, 7);
            ASSERT_EQ(rb->nBarras, 1);
            EXPECT_EQ(rb->barras[0].patas[1], 2);
            EXPECT_EQ(arr_GetNumElementos(rb->mallas), F >= 59 ? 1u : 0u);
        }
        EXPECT_EQ(arr_GetNumElementos(pl->array_alineaciones_alveoplacas), F >= 70 ? 1u : 0u);
        if (F >= 70) {
            EXPECT_EQ(((alineacion_alveoplaca_t *)arr_GetPuntero(pl->array_alineaciones_alveoplacas, 0))->ali_forjado.valor1_m,
                      41.0);
        }
        ASSERT_NE(pl->alivigas, nullptr);
        ASSERT_EQ(arr_GetNumElementos(pl->alivigas), 1u);
        const aliviga_t *al = (const aliviga_t *)arr_GetPuntero(pl->alivigas, 0);
        EXPECT_EQ(alvi_num_vigas(al), 3);
        EXPECT_EQ(alvi_num_viga(2, al), 3);
        EXPECT_EQ(alvi_num_barras_viga(2, al), 40);
        EXPECT_EQ(alvi_nudo_inicial(al), 1);
        EXPECT_STREQ(al->nombre, F >= 29 ? "A1" : nullptr);
        // The inclined-beam support on the column, by name before 39.
        ASSERT_NE(pl->apoyosInc, nullptr);
        const apoyo_incl_t *api = (const apoyo_incl_t *)arr_GetPuntero(pl->apoyosInc, 0);
        EXPECT_EQ(api->elemento, l_dato(l_primero(pl->pilares)));
        EXPECT_EQ(api->posicion, API_SIN_POSICION);
        // Files before 23: the slab program looks for beams inside the panels.
        EXPECT_EQ(s_llamadas.dentro, F < 23 ? 1 : 0);
    }
    in.sistema_unidades = 1;
    def_asigna_internacional(&in);
}

// A panel's reference point and contour points are two 4-byte floats
// before 64 and two doubles from 64: each reads back as entered, and the
// floor that was read writes the same bytes at the formats still written.
TEST_F(Leeplant, PuntosDePanyosEnFloatsAntesDe64)
{
    linea(10, 10);
    for (int F : {4, 23, 40, 52, 59, 63, 64}) {
        SCOPED_TRACE(F);
        plnver_planta_t d = planta_de_formatos(F);
        d.panyos[0].punto = {1.1, 2.3};
        d.panyos[1].contornos[0] = {{0.1, 0.2}, {3.3, 0.2}, {3.3, 2.7}};
        planta_uni_t *pl = lee(plnver_escribe(d, F), columnas({1}));
        ASSERT_NE(pl, nullptr);
        ASSERT_EQ(l_longitud(pl->panyos), 3u);
        const panyo_t *u = (const panyo_t *)l_dato(l_primero(pl->panyos));
        const panyo_t *l = (const panyo_t *)l_dato(l_nodo_posicion(2, pl->panyos));
        EXPECT_EQ(u->punto.x, 1.1);
        EXPECT_EQ(u->punto.y, 2.3);
        ASSERT_GE(l->num_recs, 1);
        std::vector<std::pair<double, double>> c;
        for (nodo_lista_t *n = l_primero(l->rec_panyo[0]); n; n = l_siguiente(n, l->rec_panyo[0]))
            c.emplace_back(((const punto_t *)l_dato(n))->x, ((const punto_t *)l_dato(n))->y);
        EXPECT_EQ(c, (std::vector<std::pair<double, double>>{{0.1, 0.2}, {3.3, 0.2}, {3.3, 2.7}}));
        EXPECT_EQ(l->num_recs, F >= 23 ? 2 : 1);
        if (F >= FORMATO_PLN_MINIMO_ESCRITO) {
            setenv("FORMATOPLN", std::to_string(F).c_str(), 1);
            planta_uni_t *otra = lee(graba(pl), columnas({1}));
            unsetenv("FORMATOPLN");
            ASSERT_NE(otra, nullptr);
            const panyo_t *u2 = (const panyo_t *)l_dato(l_primero(otra->panyos));
            EXPECT_EQ(u2->punto.x, 1.1);
            EXPECT_EQ(l_longitud(((const panyo_t *)l_dato(l_nodo_posicion(2, otra->panyos)))->rec_panyo[0]), 3u);
        }
    }
}

// Before 71 a two-way panel kept its base reinforcement in a carrier joist:
// ':' with diameter indices, '7' (older) with diameters in mm.  Either one
// becomes the panel's record and leaves its joist list; from 71 the record
// is stored and a joist of those kinds is a joist.
TEST_F(Leeplant, PortadoresAntiguosDeLaArmaduraBase)
{
    linea(10, 10);
    const serie_diametros_t *sup = obra_diametros_sup_losas(&vdefObra, FALSO);
    const serie_diametros_t *inf = obra_diametros_inf_losas(&vdefObra, FALSO);
    ASSERT_TRUE(sup != nullptr && sup->numDiams > 2 && inf != nullptr && inf->numDiams > 1);
    const double mmSup = sup->diam[2].diametro_mm, mmInf = inf->diam[1].diametro_mm;
    // the first of their diameters in their series
    ASSERT_TRUE(sup->diam[0].diametro_mm != mmSup && sup->diam[1].diametro_mm != mmSup);
    ASSERT_NE(inf->diam[0].diametro_mm, mmInf);
    struct caso {
        int F;
        int16_t id;
        plnver_punto_t org, ext;
        std::array<int16_t, 4> fi, cada;
        size_t viguetas;
    } casos[] = {
        {60, ':', {10200, 10200}, {12150, 12150}, {12, 12, 10, 10}, {150, 150, 200, 200}, 0},
        {23, ':', {10200, 0}, {12150, 3100}, {12, 3, 10, 0}, {150, 100, 200, 0}, 0},
        {40, '7', {mmInf * 1000 + 250, 0}, {mmSup * 1000 + 125, 99 * 1000 + 300}, {2, 0, 1, 0}, {125, 0, 250, 0}, 0},
        {71, ':', {10200, 10200}, {12150, 12150}, {0, 1, 2, 3}, {200, 201, 202, 203}, 1},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.F);
        plnver_planta_t d = planta_de_formatos(c.F);
        plnver_vigueta_t portador;
        portador.org = c.org, portador.ext = c.ext, portador.id = c.id;
        d.panyos[1].viguetas = {portador};
        planta_uni_t *pl = lee(plnver_escribe(d, c.F), columnas({1}));
        ASSERT_NE(pl, nullptr);
        const panyo_t *l = (const panyo_t *)l_dato(l_nodo_posicion(2, pl->panyos));
        const arm_base_t *ab = pabi_arm_base(l);
        ASSERT_NE(ab, nullptr);
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(ab->fi[k], c.fi[(size_t)k]) << k;
            EXPECT_EQ(ab->cada[k], c.cada[(size_t)k]) << k;
        }
        EXPECT_EQ(l_longitud(l->viguetas), c.viguetas);
    }
}

// Loads of files before 48 in the unit setting 1 are converted in a normal
// run only; in a test run (VELKTEST) they are kept.
TEST_F(Leeplant, CargasAntiguasEnKNSoloFueraDeUnaPrueba)
{
    internacional_t in = Internacional;
    in.norma = 1, in.idioma = 1, in.sistema_unidades = 2;
    def_asigna_internacional(&in);
    plnver_planta_t d;
    d.cargasp = {{{1, 1}, 9.81, 1}};
    for (bool prueba : {false, true}) {
        if (prueba) setenv("VELKTEST", "1", 1);
        planta_uni_t *pl = lee(plnver_escribe(d, 47));
        unsetenv("VELKTEST");
        ASSERT_NE(pl, nullptr);
        EXPECT_NEAR(car_valor((carga_puntual_t *)l_dato(l_primero(pl->cargasp))), prueba ? 9.81 : 10.2, 1e-12) << prueba;
        EXPECT_EQ(pl_hayCambios(pl), prueba ? FALSO : CIERTO);
    }
    in.sistema_unidades = 1;
    def_asigna_internacional(&in);
}

// Tag 2 supports: the column by its place in the floor's column list, a
// beam support's position computed from its point; tag 3 keeps it.
TEST_F(Leeplant, ApoyosDeVigasInclinadasConEtiqueta2Y3)
{
    linea(10, 10);
    for (int tag : {2, 3}) {
        plnver_planta_t d = planta_de_formatos(74);
        d.tagInclinados = (int16_t)tag;
        d.apoyosInc[0].elemento = tag == 2 ? 1 : 0;
        plnver_api_t b;
        b.id = 8, b.tipo = 2, b.punto = {2.6, 2.0}, b.elemento = 1, b.posicion = 1234;
        d.apoyosInc.push_back(b);
        planta_uni_t *pl = lee(plnver_escribe(d, 74), columnas({1}));
        ASSERT_NE(pl, nullptr);
        ASSERT_EQ(arr_GetNumElementos(pl->apoyosInc), 2u);
        const apoyo_incl_t *c = (const apoyo_incl_t *)arr_GetPuntero(pl->apoyosInc, 0);
        const apoyo_incl_t *v = (const apoyo_incl_t *)arr_GetPuntero(pl->apoyosInc, 1);
        EXPECT_EQ(c->elemento, l_dato(l_primero(pl->pilares))) << tag;
        EXPECT_EQ(v->elemento, l_dato(l_primero(pl->vigas))) << tag;
        if (tag == 3) {
            EXPECT_EQ(v->posicion, 1234);
        } else {
            EXPECT_NE(v->posicion, API_SIN_POSICION);
        }
        // A copy from another group reads them past and keeps none; the
        // column named by place may be past that group's columns.
        d.apoyosInc[0].elemento = tag == 2 ? 5 : 0;
        vdefLectPlanta = 1;
        planta_uni_t *copia = lee(plnver_escribe(d, 74), columnas({1}));
        vdefLectPlanta = 0;
        ASSERT_NE(copia, nullptr);
        EXPECT_TRUE(copia->apoyosInc == nullptr || arr_GetNumElementos(copia->apoyosInc) == 0) << tag;
    }
}

// A file with column P1 of the job's line 1 as it was when written (its
// record at `donde`, of size b x h) and one beam from a support on it to a
// free end.
plnver_planta_t planta_con_pilar(plnver_punto_t donde, double b, double h, const char *nombre = "P1")
{
    plnver_planta_t d;
    d.vacia = 0;
    plnver_pilar_t p;
    p.nombre = nombre, p.posicion = donde, p.dim1 = b, p.dim2 = h, p.centro = donde;
    d.pilares = {p};
    plnver_apoyo_t c, e;
    c.tipo = 1, c.punto = {donde.x + 0.1, donde.y}, c.n = 0;
    e.tipo = 3, e.punto = {5, 0}, e.n = 1, e.trozos = 1;
    d.apoyos = {c, e};
    plnver_viga_t v;
    v.ancho = 0.3, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3, v.trozos = {{1, 0, 2, 1, 0}};
    d.vigas = {v};
    return d;
}

// The floor follows the job's columns: each change goes to the floor
// program's rebuild slot with what it needs.
TEST_F(Leeplant, ReparacionesDePilaresFrenteALaObra)
{
    struct caso {
        const char *que;
        double x, db;       // the record's position x and width offset
        const char *nombre;
        bool segunda;       // the group has a second column the file lacks
        size_t movidos;
        double puntoX;      // the support's point after reading
        size_t nuevos;
        int llamadas;
    } casos[] = {
        {"igual", 0.0, 0.0, "P1", false, 0, 0.1, 0, 0},
        {"renombrado", 0.0, 0.0, "PX", false, 0, 0.1, 0, 0},
        {"movido 0.5", -0.5, 0.0, "P1", false, 1, -0.4 + 0.5, 0, 1},
        {"0.0004 mayor", 0.0, 0.0004, "P1", false, 1, 0.1, 0, 1},
        {"0.002 mayor", 0.0, 0.002, "P1", false, 1, 0.1, 0, 1},
        {"pilar nuevo", 0.0, 0.0, "P1", true, 0, 0.1, 1, 1},
    };
    linea(0, 0);
    linea(8, 0);
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        s_llamadas = llamadas_t{};
        lista_t *grupo = c.segunda ? columnas({1, 2}) : columnas({1});
        double b = 0, h = 0;
        bp_dimensiones((bigpilar_t *)l_dato(l_primero(grupo)), &b, &h);
        planta_uni_t *pl = lee(plnver_escribe(planta_con_pilar({c.x, 0}, b + c.db, h, c.nombre), 74), grupo);
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
        const viga_t *vi = (const viga_t *)l_dato(l_primero(pl->vigas));
        const apoyo_t *ap = vi->trozos_viga[0]->apOrg;
        EXPECT_EQ(ap->tipo, APO_PILAR);
        EXPECT_EQ(ap->pilar_o_trozos, l_dato(l_primero(pl->pilares)));
        EXPECT_NEAR(ap->punto.x, c.puntoX, 1e-12);
        EXPECT_EQ(s_llamadas.vigas, c.llamadas);
        EXPECT_EQ(s_llamadas.movidos.size(), c.movidos);
        EXPECT_EQ(s_llamadas.antiguas.size(), c.movidos);
        if (c.movidos == 1) {
            EXPECT_NEAR(s_llamadas.movidos[0].x, c.puntoX, 1e-12);
            EXPECT_NEAR(s_llamadas.antiguas[0].x, c.x + 0.1, 1e-12);
        }
        EXPECT_EQ(s_llamadas.nuevos.size(), c.nuevos);
        if (c.nuevos == 1) {
            EXPECT_EQ(s_llamadas.nuevos[0], l_dato(l_ultimo(pl->pilares)));
        }
        EXPECT_EQ(pl_hayCambios(pl), strcmp(c.que, "igual") != 0 && !c.segunda ? CIERTO : FALSO);
    }
}

TEST_F(Leeplant, PilarBorradoVaAlHuecoDeRehacerConSuNombreUnaVez)
{
    plnver_planta_t d = planta_con_pilar({1, 0}, 0.3, 0.5, "P9");
    plnver_apoyo_t c2 = d.apoyos[0], e2 = d.apoyos[1];
    c2.punto = {1.4, 0}, e2.punto = {5, 5};
    d.apoyos.push_back(c2), d.apoyos.push_back(e2);
    plnver_viga_t w = d.vigas[0];
    w.trozos = {{3, 0, 4, 1, 0}};
    d.vigas.push_back(w);
    planta_uni_t *pl = lee(plnver_escribe(d, 74));
    ASSERT_NE(pl, nullptr);
    INVARIANTES_PLANTA(pl);
    EXPECT_EQ(s_llamadas.vigas, 1);
    EXPECT_EQ(s_llamadas.refs, std::vector<std::string>{"P9"});
    ASSERT_EQ(s_llamadas.eliminados.size(), 1u);
    EXPECT_DOUBLE_EQ(s_llamadas.eliminados[0].x, 1.25);
}

// The floor-type name of a panel that is not a valid base name is
// normalised; a file of the data folder with the old name takes the new one,
// only when both are plain names in that folder and the new one is free.
TEST_F(Leeplant, NombreDeForjadoNoValidoRenombraSoloDentroDeLaCarpeta)
{
    vdefObra.nombre = cad_duplica("/OBRAS/M.Q8E");
    vdefObra.titulo_1 = cad_duplica("M");
    vdir_crea_directorio("/OBRAS");
    opath_crea_carpeta(vdefObra.nombre, "DAT");
    auto ruta = [](const std::string &n) {
        char *r = opath_fichero_dat(vdefObra.nombre, n.c_str());
        std::string t = r;
        cad_libera(r);
        return t;
    };
    auto existe = [&](const std::string &n) { return vdir_existe_fichero(ruta(n).c_str()) == CIERTO; };
    auto crea = [](const std::string &r) { lc_fclose(lc_fopen(r.c_str(), "wb", "prueba", __LINE__)); };
    auto normalizado = [](const std::string &n) {
        char b[9];
        vdir_normaliza_nombre(n.c_str(), b, (int)n.size());
        b[n.size()] = '\0';
        return std::string(b);
    };
    struct caso {
        const char *nombre;
        bool creaNuevo;      // a file of the new name is there already
        bool renombra;
    } casos[] = {{"t 1", false, true}, {"t 2", true, false}, {"../t3", false, false}, {"T4", false, false}};
    const bool fuera = true;
    crea("/OBRAS/t3");   // the file "../t3" of the data folder names
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string nuevo = normalizado(c.nombre);
        const bool plano = std::string(c.nombre).find('/') == std::string::npos;
        if (plano) crea(ruta(c.nombre));
        if (c.creaNuevo) crea(ruta(nuevo));
        plnver_planta_t d = planta_de_formatos(74);
        d.panyos[0].nombre = c.nombre;
        planta_uni_t *pl = lee(plnver_escribe(d, 74));
        ASSERT_NE(pl, nullptr);
        const panyo_t *u = (const panyo_t *)l_dato(l_primero(pl->panyos));
        EXPECT_STREQ(u->nombre_forjado, strcmp(c.nombre, "T4") == 0 ? "T4" : nuevo.c_str());
        if (strcmp(c.nombre, "T4") != 0) {
            EXPECT_EQ(existe(nuevo), c.renombra || c.creaNuevo);
            if (plano) {
                EXPECT_EQ(existe(c.nombre), !c.renombra);
            }
        }
    }
    EXPECT_EQ(vdir_existe_fichero("/OBRAS/t3"), fuera);
}

// Drop panels the slab model drops go to slot 0; an alignment naming a
// beam the file lacks, or none, marks the alignments to be rebuilt.
TEST_F(Leeplant, AbacosQuitadosYAlineacionesConVigasQueNoHay)
{
    for (int caso = 0; caso < 3; caso++) {
        SCOPED_TRACE(caso);
        s_llamadas = llamadas_t{};
        plnver_planta_t d = planta_de_formatos(74);
        if (caso == 0) {
            // The third panel a drop panel; the second record's column is
            // past the file's table.
            d.panyos[2].tipo = PANYO_ABACO;
            d.abacos.resize(2);
            d.abacos[0].pilar = 0, d.abacos[1].pilar = 9;
            d.abacos[0].panyos = d.abacos[1].panyos = {3};
        }
        if (caso == 1) d.alineaciones[0].vigas[1].first = 4;
        if (caso == 2) d.alineaciones[0].vigas.clear();
        planta_uni_t *pl = lee(plnver_escribe(d, 74));
        ASSERT_NE(pl, nullptr);
        EXPECT_EQ(s_llamadas.abacos, caso == 0 ? 1 : 0);
        if (caso == 0) {
            EXPECT_EQ(s_llamadas.ids, std::vector<uintptr_t>{2});
            EXPECT_EQ(arr_GetNumElementos(pl->abacos), 2u);
        }
        EXPECT_EQ(pl_rehacer_alivigas(pl), caso == 0 ? 0 : 1);
        EXPECT_EQ(pl_hayCambios(pl), caso == 0 ? FALSO : CIERTO);
    }
}

// Two panels that bound nothing (no pieces) are dropped: the search of the
// second for the drop panels that name it reads every panel of the list,
// the first one dropped among them, which must not be freed yet.
TEST_F(Leeplant, DosPanyosQueNoAcotanNadaSeQuitan)
{
    plnver_planta_t d = planta_de_formatos(74);
    d.panyos[0].trozos.clear();
    d.panyos[1].trozos.clear();
    planta_uni_t *pl = lee(plnver_escribe(d, 74));
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(l_longitud(pl->panyos), 1u);
    EXPECT_EQ(pl_hayCambios(pl), CIERTO);
}

TEST_F(Leeplant, RegistroDeLasFuncionesDeCambios)
{
    auto abacos = [](array_t *, planta_uni_t *) {};
    auto panyo = [](void *) {};
    auto vigas = [](array_t *, array_t *, array_t *, array_t *, array_t *, lista_t *, lista_t *, planta_uni_t *) -> lista_t * {
        return NULL;
    };
    auto dentro = [](lista_t *, lista_t *, planta_uni_t *) {};
    lpl_libera_funciones_cambios_lectura_planta();
    EXPECT_FALSE(lpl_funciones_registradas());
    lpl_registra_funciones_cambios_lectura_planta(abacos, panyo, vigas, dentro);
    EXPECT_TRUE(lpl_funciones_registradas());
    auto cajas = prueba_informes([&] { lpl_registra_funciones_cambios_lectura_planta(abacos, panyo, vigas, dentro); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("s_funciones_cambios_lectura_planta == NULL"));
    lpl_libera_funciones_cambios_lectura_planta();
    EXPECT_FALSE(lpl_funciones_registradas());
    cajas = prueba_informes([&] {
        lpl_registra_funciones_cambios_lectura_planta(abacos, NULL, vigas, dentro);
        lpl_libera_funciones_cambios_lectura_planta();
    });
    ASSERT_GE(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("fptr_bab_borra_abacos_ids != NULL && fptr_parehpa_rehacer_panyo != NULL && "
                                  "fptr_rv_rehacer_vigas != NULL && fptr_rv_ver_vigas_dentro_panyos != NULL"));
    EXPECT_FALSE(lpl_funciones_registradas());
}

// A one-way panel that no longer fits its floor type goes to the panel
// slot: its spacing always, its width only while it has joist alignments.
// Read, it takes its type's topping, which the file does not keep.
TEST_F(Leeplant, PanyoUnidireccionalQueYaNoCasaConSuTipoDeForjado)
{
    struct caso {
        const char *que;
        bool hayTipo;
        double entre, ancho;
        bool sinAlineaciones;
        int llamadas;
    } casos[] = {
        {"tipo que no se puede leer", false, 0, 0, false, 0},
        {"igual", true, 0.70, 0.12, false, 0},
        {"otra separacion", true, 0.72, 0.12, false, 1},
        {"otro ancho con alineaciones", true, 0.70, 0.15, false, 1},
        {"otro ancho sin alineaciones", true, 0.70, 0.15, true, 0},
        {"dentro de la tolerancia", true, 0.70004, 0.12004, false, 0},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        planta_uni_t *pl = planta_pequenya();
        panyo_t *a = (panyo_t *)l_cabeza(pl->panyos);
        if (c.sinAlineaciones) {
            l_destruir_con_datos(mem_free, (lista_t *)a->alineaciones_viguetas);
            a->alineaciones_viguetas = NULL;
        }
        const std::string bytes = graba(pl);
        sin_tipo_forjado();
        if (c.hayTipo) tipo_forjado(c.entre, c.ancho);
        s_llamadas = llamadas_t{};
        planta_uni_t *leida = lee(bytes);
        ASSERT_NE(leida, nullptr);
        EXPECT_EQ(s_llamadas.panyos, c.llamadas);
        EXPECT_EQ(pl_hayCambios(leida) != 0, c.llamadas > 0);
        // the topping is not in the file: the type's (5 cm), none without it
        const panyo_t *u = (const panyo_t *)l_cabeza(leida->panyos);
        EXPECT_EQ(pa_tipo_panyo(u), PANYO_UNIDIR);
        EXPECT_EQ(u->capaComp, c.hayTipo ? 5 : 0);
    }
}

// Once read, a waffle takes its dome file's values; a changed grid, rib or
// code hands it back to rebuild, a changed depth only marks the floor.
TEST_F(Leeplant, ReticularTrasLeerTomaLosValoresDeSuCaseton)
{
    struct caso {
        const char *que;
        caseton_prueba_t cas;
        bool rehacer, cambios;
    } casos[] = {
        {"the dome as stored", {}, false, false},
        {"grid spacing 0.70 -> 0.72", {0.72, 0.12, 0.30, 6}, true, true},
        {"within 0.05 mm", {0.70004, 0.12, 0.30, 6}, false, false},
        {"rib width 0.12 -> 0.14", {0.70, 0.14, 0.30, 6}, true, true},
        {"dome code 6 -> 8", {0.70, 0.12, 0.30, 8}, true, true},
        {"depth 0.30 -> 0.35", {0.70, 0.12, 0.35, 6}, false, true},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        const std::string bytes = graba(reticular_en_caseton(planta_pequenya()));
        caseton(c.cas);
        planta_uni_t *leida = lee(bytes);
        ASSERT_NE(leida, nullptr);
        const panyo_t *r = NULL;
        for (nodo_lista_t *n = l_primero(leida->panyos); n; n = l_siguiente(n, leida->panyos))
            if (pa_tipo_panyo((panyo_t *)l_dato(n)) == PANYO_RETICULAR) r = (const panyo_t *)l_dato(n);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(porRehacer_.size(), c.rehacer ? 1u : 0u);
        if (c.rehacer && !porRehacer_.empty()) {
            EXPECT_EQ(porRehacer_[0], r);
        }
        EXPECT_EQ(pl_hayCambios(leida) != 0, c.cambios);
        EXPECT_EQ(r->reticula[0], (uint16_t)lround(c.cas.entreeje_x * 1000));
        EXPECT_EQ(r->reticula[1], 800);
        EXPECT_EQ(r->nervios[0], (uint16_t)lround(c.cas.nervio_x * 1000));
        EXPECT_EQ(r->alto, (uint16_t)lround(c.cas.canto * 100));
        EXPECT_EQ(r->mins[2], c.cas.piezas);
        EXPECT_EQ(r->capaComp, 5);
    }
}

// A joist angle read comes into the panel's normal range: a turn and a
// hundredth of a degree off the axes fall back onto them.
TEST_F(Leeplant, AnguloDeCadaPanyoNormalizadoAlLeer)
{
    struct caso {
        double guardado, leido;
    } casos[] = {{-M_PI / 2, 3 * M_PI / 2}, {2 * M_PI + 0.3, 0.3}, {M_PI / 2 + 0.005, M_PI / 2}, {0.3, 0.3}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.guardado);
        planta_uni_t *pl = planta_pequenya();
        panyo_t *a = NULL;
        for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos))
            if (pa_tipo_panyo((panyo_t *)l_dato(n)) == PANYO_UNIDIR) a = (panyo_t *)l_dato(n);
        ASSERT_NE(a, nullptr);
        a->angulo = c.guardado;
        int32_t pos = 0;
        for (nodo_lista_t *n = l_primero(pl->panyos); n; n = l_siguiente(n, pl->panyos))
            if (l_dato(n) == a) pos = l_posicion_nodo(n, pl->panyos);
        planta_uni_t *leida = lee(graba(pl));
        ASSERT_NE(leida, nullptr);
        EXPECT_NEAR(pa_angulo((panyo_t *)l_dato(l_nodo_posicion(pos, leida->panyos))), c.leido, 1e-9);
    }
}

// Every panel read has the bounding box of its outer contour: a point
// inside the contour is inside the panel, and the panel is found there (a
// box left at the origin with no size hid every panel from a click).
TEST_F(Leeplant, PanyoLeidoTieneLaCajaDeSuContorno)
{
    planta_uni_t *leida = lee(graba(planta_pequenya()));
    ASSERT_NE(leida, nullptr);
    ASSERT_GT(l_longitud(leida->panyos), 0);
    for (nodo_lista_t *n = l_primero(leida->panyos); n; n = l_siguiente(n, leida->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const lista_t *ext = pa_contorno_exterior(pa);
        ASSERT_NE(ext, nullptr);
        double xmin, xmax, ymin, ymax;
        r_limites(&xmin, &xmax, &ymin, &ymax, ext);
        punto_t mn, mx;
        pa_caja(pa, &mn, &mx);
        EXPECT_NEAR(mn.x, xmin, 1e-9);
        EXPECT_NEAR(mn.y, ymin, 1e-9);
        EXPECT_NEAR(mx.x, xmax, 0.01);
        EXPECT_NEAR(mx.y, ymax, 0.01);
        const punto_t dentro{xmin + 0.8 * (xmax - xmin), ymin + 0.2 * (ymax - ymin)};
        EXPECT_NE(pa_punto_dentro(&dentro, pa), 0) << pa_tipo_panyo(pa);
        if (!pa_abaco(pa)) {
            EXPECT_EQ(pa_busca_panyo_en_punto(&dentro, leida->panyos), pa) << pa_tipo_panyo(pa);
        }
    }
}

// An empty floor (flag -1) read for another group keeps only the
// generated shear-wall beams; a plain load keeps the file's beams too.
TEST_F(Leeplant, PlantaVaciaLeidaParaOtroGrupoSoloTieneLasVigasDePantallas)
{
    plnver_planta_t d;
    d.vacia = -1;
    plnver_apoyo_t a, b;
    a.tipo = 3, a.punto = {0, 0}, a.n = 1, a.trozos = 1;
    b.tipo = 3, b.punto = {5, 0}, b.n = 1, b.trozos = 1;
    d.apoyos = {a, b};
    plnver_viga_t v;
    v.ancho = 0.3, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3, v.trozos = {{1, 0, 2, 1, 0}};
    d.vigas = {v};
    const std::string bytes = plnver_escribe(d, 74);
    for (uint8_t lect : {0, 2}) {
        SCOPED_TRACE((int)lect);
        // The generated shear-wall beam, alone on a floor of its own until read.
        planta_uni_t *aparte = planta();
        viga_t *pv = viga(VPIL_PANTALLA, 0.3, {apoyo(APO_NADA, 0, 3), apoyo(APO_NADA, 0, 6)});
        l_extraer(l_primero(aparte->vigas), aparte->vigas);
        l_extraer(l_primero(aparte->sinPanyo), aparte->sinPanyo);
        lista_t *generadas = l_crear();
        l_insertar_cola(pv, generadas);
        vdefLectPlanta = lect;
        UnidadPrueba::escribe(unidad.en("usr/VELK/GR001.PLN"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        lista_t *porRehacer = NULL;
        planta_uni_t *pl = lpl_lee_planta(NULL, NULL, generadas, f, &porRehacer, 1, 1, NULL, NULL, FALSO, &rehacer_, NULL,
                                          NULL, &progreso_);
        lc_fclose(f);
        vdefLectPlanta = 0;
        l_destruir(generadas);
        ASSERT_NE(pl, nullptr);
        leidas_.push_back(pl);
        INVARIANTES_PLANTA(pl);
        EXPECT_EQ(l_longitud(pl->vigas), lect ? 1u : 2u);
        EXPECT_EQ(l_cabeza(pl->vigas), pv);
        EXPECT_EQ(porRehacer, nullptr);
    }
}

// A wall beam read for a group its job wall does not stand in becomes a
// plain beam, handed to the rebuild slot.
TEST_F(Leeplant, VigaDeMuroFueraDeLosGruposDeSuMuro)
{
    muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
    m->id = 5;
    arr_AnyadirPuntero(vdefObra.muros, m);
    plnver_planta_t d;
    plnver_apoyo_t a, b;
    a.tipo = 3, a.punto = {0, 0}, a.n = 1, a.trozos = 1;
    b.tipo = 3, b.punto = {5, 0}, b.n = 1, b.trozos = 1;
    d.apoyos = {a, b};
    plnver_viga_t v;
    v.ancho = 0.3, v.sec.tipo = VMURO_OBRA, v.sec.muro[0] = 5, v.trozos = {{1, 0, 2, 1, 0}};
    v.sec.anchosMuro[0] = v.sec.anchosMuro[1] = 0.15;
    d.vigas = {v};
    const std::string bytes = plnver_escribe(d, 74);
    for (uint16_t grupo : {1, 2}) {
        SCOPED_TRACE(grupo);
        s_llamadas = llamadas_t{};
        planta_uni_t *pl = lee(bytes, NULL, grupo);
        ASSERT_NE(pl, nullptr);
        const viga_t *vi = (const viga_t *)l_cabeza(pl->vigas);
        EXPECT_EQ(vi_tipo(vi), grupo == 1 ? VMURO_OBRA : VPLANA);
        EXPECT_EQ(s_llamadas.rehacer, grupo == 1 ? std::vector<const viga_t *>{} : std::vector<const viga_t *>{vi});
    }
    mur_libera_muros_obra(&vdefObra);
}

// The file's shear-wall beams against those generated from the job: the
// generated parts are other records than the file's, matched by shear wall
// and place.
TEST_F(Leeplant, VigasDePantallasDelFicheroFrenteALasGeneradas)
{
    struct caso {
        const char *que;
        double anchoFichero;
        bool dosTrozos;
        double yGenerada;   // where the generated beam stands
        bool emparejada, rehecha, quedaLaDelFichero;
    } casos[] = {
        {"la misma", 0.3, false, 0.0, true, false, false},
        {"otro ancho", 0.25, false, 0.0, true, true, false},
        {"dos trozos en el fichero", 0.3, true, 0.0, true, false, true},
        {"sin pareja", 0.3, false, 5.0, false, true, true},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        s_llamadas = llamadas_t{};
        // The file: a shear wall of two parts and its beam.
        planta_uni_t *pf = planta();
        bigpilar_t *c1 = parte(0, 0), *c2 = parte(6, 0);
        pantalla(c1, c2);
        viga_t *vf;
        if (c.dosTrozos) {
            apoyo_t *m = apoyo(APO_VIGA, 3, 0);
            ap_asigna_referencia("B1", m);
            vf = viga(VPIL_PANTALLA, c.anchoFichero, {c1, m, c2});
        } else
            vf = viga(VPIL_PANTALLA, c.anchoFichero, {c1, c2});
        vf->num_puntos_org = 1;
        vf->puntos_org = (punto_t *)mem_malloc(sizeof(punto_t));
        vf->puntos_org[0] = punto_t{0.5, 0.5};
        viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 2), apoyo(APO_NADA, 6, 2)});
        const std::string bytes = graba(pf);
        // The job's: parts of their own (same shear wall numbers and places).
        planta_uni_t *pg = planta();
        bigpilar_t *g1 = parte(0, c.yGenerada), *g2 = parte(6, c.yGenerada);
        viga_t *vg = viga(VPIL_PANTALLA, 0.3, {g1, g2});
        l_extraer(l_primero(pg->vigas), pg->vigas);
        while (l_longitud(pg->sinPanyo) > 0) l_extraer_cabeza(pg->sinPanyo);
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        s->nvigas = 1;
        s->vigas = (viga_t **)mem_calloc(1, sizeof(viga_t *));
        s->vigas[0] = vg;
        lista_t *partes = l_crear();   // the loader hands its parts over with the group's columns
        while (l_longitud(pg->pilares) > 0) l_insertar_cola(l_extraer_cabeza(pg->pilares), partes);
        lista_t *pantallas = l_crear(), *generadas = l_crear(), *pantNuevas = l_crear(), *vigNuevas = l_crear();
        l_insertar_cola(s, pantallas);
        l_insertar_cola(s, pantNuevas);
        l_insertar_cola(vg, generadas);
        l_insertar_cola(vg, vigNuevas);

        UnidadPrueba::escribe(unidad.en("usr/VELK/GR001.PLN"), bytes);
        FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
        lista_t *porRehacer = NULL;
        planta_uni_t *pl = lpl_lee_planta(partes, pantallas, generadas, f, &porRehacer, 1, 1, pantNuevas, vigNuevas, FALSO,
                                          &rehacer_, NULL, NULL, &progreso_);
        lc_fclose(f);
        ASSERT_NE(pl, nullptr);
        leidas_.push_back(pl);
        INVARIANTES_PLANTA(pl);
        EXPECT_EQ(l_longitud(vigNuevas), c.emparejada ? 0u : 1u);
        EXPECT_EQ(l_longitud(pantNuevas), c.emparejada ? 0u : 1u);
        EXPECT_EQ(l_longitud(pl->vigas), c.emparejada ? 2u : 3u);
        const viga_t *primera = (const viga_t *)l_cabeza(pl->vigas);
        if (!c.emparejada) {
            // The generated beam leads; the file's is a plain beam now, to rebuild.
            EXPECT_EQ(primera, vg);
            const viga_t *delFichero = (const viga_t *)l_dato(l_nodo_posicion(2, pl->vigas));
            EXPECT_EQ(vi_tipo(delFichero), VPLANA);
            EXPECT_EQ(s_llamadas.rehacer, std::vector<const viga_t *>{delFichero});
        } else if (c.quedaLaDelFichero) {
            // The file's beam stays at the head, on the generated section;
            // the generated beam went.
            EXPECT_NE(primera, vg);
            EXPECT_EQ(vi_tipo(primera), VPIL_PANTALLA);
            EXPECT_EQ(primera->trozos_viga[0]->apOrg->pilar_o_trozos == nullptr, false);
            EXPECT_EQ(l_longitud(generadas), 0u);
            EXPECT_EQ(s->vigas[0], primera);
            EXPECT_TRUE(s_llamadas.rehacer.empty());
        } else {
            // The generated beam in the file beam's place.
            EXPECT_EQ(primera, vg);
            EXPECT_EQ(vg->num_puntos_org, c.rehecha ? 0u : 1u);   // the file's outline when the same
            EXPECT_EQ(s_llamadas.rehacer, c.rehecha ? std::vector<const viga_t *>{vg} : std::vector<const viga_t *>{});
        }
        if (porRehacer != NULL) l_destruir(porRehacer);
        for (lista_t *l : {generadas, pantNuevas, vigNuevas}) l_destruir(l);
    }
}

// Two shear walls in one floor, each beam of the file matched by its
// generated beam: the first match leaves its place in the generated list
// empty, and the second match runs past it.
TEST_F(Leeplant, DosVigasDePantallasEmparejadasEnUnaPlanta)
{
    planta_uni_t *pf = planta();
    std::vector<viga_t *> delFichero;
    for (double y : {0.0, 3.0}) {
        bigpilar_t *a = parte(0, y), *b = parte(6, y);
        pantalla(a, b);
        delFichero.push_back(viga(VPIL_PANTALLA, 0.3, {a, b}));
    }
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 5), apoyo(APO_NADA, 6, 5)});
    const std::string bytes = graba(pf);
    planta_uni_t *pg = planta();
    lista_t *pantallas = l_crear(), *generadas = l_crear(), *pantNuevas = l_crear(), *vigNuevas = l_crear();
    std::vector<viga_t *> suyas;
    for (double y : {0.0, 3.0}) {
        viga_t *vg = viga(VPIL_PANTALLA, 0.3, {parte(0, y), parte(6, y)});
        l_extraer(l_ultimo(pg->vigas), pg->vigas);
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        s->nvigas = 1;
        s->vigas = (viga_t **)mem_calloc(1, sizeof(viga_t *));
        s->vigas[0] = vg;
        l_insertar_cola(s, pantallas);
        l_insertar_cola(s, pantNuevas);
        l_insertar_cola(vg, generadas);
        l_insertar_cola(vg, vigNuevas);
        suyas.push_back(vg);
    }
    while (l_longitud(pg->sinPanyo) > 0) l_extraer_cabeza(pg->sinPanyo);
    lista_t *partes = l_crear();
    while (l_longitud(pg->pilares) > 0) l_insertar_cola(l_extraer_cabeza(pg->pilares), partes);

    UnidadPrueba::escribe(unidad.en("usr/VELK/GR001.PLN"), bytes);
    FILE *f = lc_fopen(FICHERO, "rb", "prueba", __LINE__);
    lista_t *porRehacer = NULL;
    planta_uni_t *pl = lpl_lee_planta(partes, pantallas, generadas, f, &porRehacer, 1, 1, pantNuevas, vigNuevas, FALSO,
                                      &rehacer_, NULL, NULL, &progreso_);
    lc_fclose(f);
    ASSERT_NE(pl, nullptr);
    leidas_.push_back(pl);
    INVARIANTES_PLANTA(pl);
    // Both generated beams took their file beams' places; the plain beam follows.
    EXPECT_EQ(l_longitud(vigNuevas), 0u);
    EXPECT_EQ(l_longitud(pantNuevas), 0u);
    ASSERT_EQ(l_longitud(pl->vigas), 3u);
    int deLasGeneradas = 0;
    for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas))
        for (viga_t *vg : suyas) deLasGeneradas += l_dato(n) == vg;
    EXPECT_EQ(deLasGeneradas, 2);
    if (porRehacer != NULL) l_destruir(porRehacer);
    for (lista_t *l : {generadas, pantNuevas, vigNuevas}) l_destruir(l);
}

using LeeplantMuerte = Leeplant;

// Outside the floor-entry mode a floor that needs repair cannot be read:
// each finding is reported and the program ends with exit code 4.
TEST_F(LeeplantMuerte, FueraDeLaEntradaDePlantasLasReparacionesTerminan)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    linea(0, 0);
    linea(8, 0);
    double b = 0, h = 0;
    {
        lista_t *g = columnas({1});
        bp_dimensiones((bigpilar_t *)l_dato(l_primero(g)), &b, &h);
        l_destruir_con_datos(bp_libera_lista, g);
    }
    struct caso {
        const char *que;
        plnver_planta_t d;
        int formato;
        bool prueba, segunda;
        const char *mensaje;
    } casos[] = {
        {"movido", planta_con_pilar({-0.5, 0}, b, h), 74, false, false, "planta 1 se han movido"},
        {"movido en prueba", planta_con_pilar({-0.5, 0}, b, h), 74, true, false, "planta 1 se han movido"},
        {"poco mayor en prueba", planta_con_pilar({0, 0}, b + 0.0004, h), 74, true, false, "cambios peque"},
        {"mayor en prueba", planta_con_pilar({0, 0}, b + 0.002, h), 74, true, false, "planta 1 se han movido"},
        {"nuevo", planta_con_pilar({0, 0}, b, h), 74, false, true, "hay pilares nuevos"},
        {"borrado", planta_con_pilar({3, 3}, b, h, "P9"), 74, false, false, "pilares o pantallas borrados"},
        {"puntos float", planta_con_pilar({0, 0}, b, h), 60, false, false, "Planta 1 grabada con formato menor que 65"},
    };
    for (const caso &c : casos) {
        EXPECT_EXIT(
            {
                progEje = PPILARES;
                if (c.prueba) {
                    setenv("VELKTEST", "1", 1);
                    setenv("PARARTEST", "1", 1);   // boxes still shown
                }
                lee(plnver_escribe(c.d, c.formato), c.segunda ? columnas({1, 2}) : columnas({1}));
            },
            testing::ExitedWithCode(4), c.mensaje)
            << c.que;
    }
}

// Parts of a shear wall the job does not have in the group read (past the
// job's shear walls, or standing in other groups) are kept as read and mark
// the floor changed; outside the floor-entry mode they are reported once,
// with the deleted columns, and the program ends.
TEST_F(LeeplantMuerte, PartesDePantallasQueLaObraNoTieneEnElGrupo)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    anyade_grupo(1);   // groups 3 and 4, of one floor each
    anyade_grupo(1);
    prueba_pantalla_recta(&vdefObra, "M1", 0, 6, 0, 0, 1);
    vdef_actualiza_num_pantallas();
    // The file: the job's shear wall and a second one, of two parts each.
    planta_uni_t *pf = planta();
    for (uint16_t m : {1, 2}) {
        std::vector<bigpilar_t *> partes;
        for (double x : {0.0, 6.0}) {
            bigpilar_t *bp = bp_crea_de_pantalla(NULL, m, (int16_t)vdef_planta_activa_grupo(1), x, 4.0 * (m - 1), 1.2,
                                                 0.3, 0.0);
            bp_asigna_poligono(vik_rectangulo_pantalla(bp, 0.6, 0.6, 0.15, 0.15, 0.0), bp);
            l_insertar_cola(bp, pf->pilares);
            partes.push_back(bp);
        }
        viga_t *muro = viga(VPIL_PANTALLA, 0.3, {partes[0], partes[1]});
        PruebaPlanta::pantalla({partes[0], partes[1]}, {muro});
    }
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 8), apoyo(APO_NADA, 6, 8)});
    const std::string bytes = graba(pf);
    auto una_vez = [](const std::string &salida) {
        const std::string t = "pilares o pantallas borrados";
        const size_t i = salida.find(t);
        return i != std::string::npos && salida.find(t, i + 1) == std::string::npos;
    };
    struct caso {
        const char *que;
        int16_t gpi, gpf;   // the job's second shear wall; -1 none
        bool fuera;
    } casos[] = {
        {"past the job's shear walls", -1, -1, true},
        {"standing in other groups", 3, 4, true},
        {"in the group", 0, 1, false},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        if (c.gpi >= 0 && obra_num_pantallas(&vdefObra) < 2) {
            prueba_pantalla_recta(&vdefObra, "M2", 0, 6, 4, (uint16_t)c.gpi, (uint16_t)c.gpf);
            vdef_actualiza_num_pantallas();
        } else if (c.gpi >= 0) {
            pantalla_t *m2 = geo_pantalla_usada(vdefObra.pantallas, 1);
            m2->gpi = (uint16_t)c.gpi, m2->gpf = (uint16_t)c.gpf;
        }
        planta_uni_t *pl = lee(bytes);
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
        EXPECT_EQ(l_longitud(pl->pantallas), 2u);
        EXPECT_EQ(l_longitud(pl->pilares), 4u);
        EXPECT_EQ(l_longitud(pl->vigas), 3u);
        EXPECT_EQ(pl_hayCambios(pl) != 0, c.fuera);
        EXPECT_EQ(s_llamadas.vigas, 0);
        if (c.fuera) {
            EXPECT_EXIT(
                {
                    progEje = PPILARES;
                    lee(bytes);
                },
                testing::ExitedWithCode(4), testing::Truly(una_vez));
            // Read for another group's drawing, the walls go with their parts
            // before the report: the parts are not freed a second time.
            EXPECT_EXIT(
                {
                    progEje = PPILARES;
                    vdefLectPlanta = CARGA_PLANTA_PROPIA;
                    lee(bytes);
                },
                testing::ExitedWithCode(4), testing::Truly(una_vez));
        } else {
            progEje = PPILARES;
            EXPECT_NE(lee(bytes), nullptr);
            progEje = PUNIDIR;
        }
    }
}

// Panels to make again or to rebuild cannot be dealt with outside the
// floor-entry mode either.
TEST_F(LeeplantMuerte, PanyosPorRehacerFueraDeLaEntradaDePlantasTerminan)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string bytes = graba(planta_pequenya());
    const std::string con_caseton = graba(reticular_en_caseton(planta_pequenya()));
    EXPECT_EXIT(
        {
            progEje = PPILARES;
            tipo_forjado(0.72, 0.12);
            lee(bytes);
        },
        testing::ExitedWithCode(4), "planta 1 hay pa.+os que se deben volver a crear");
    EXPECT_EXIT(
        {
            progEje = PPILARES;
            caseton_prueba_t c;
            c.canto = 0.35;
            caseton(c);
            lee(con_caseton);
        },
        testing::ExitedWithCode(4), "planta 1 hay pa.+os que se deben rehacer");
}

// A prestressed beam of a family the job does not have ends the program,
// in the floor-entry mode through its box, elsewhere through the warnings.
// The group's annotations are read into its annotation record, and a
// record of a newer version or with a code out of range refuses the file.
TEST_F(Leeplant, LasAnotacionesDelGrupoSeLeenEnSuRegistro)
{
    plnver_planta_t d;
    csmv_entidad_t linea, texto;
    linea.tipo = CSM_LINEA, linea.x2 = 3, linea.grosor = 4;
    texto.tipo = CSM_TEXTO_PUNTO, texto.x1 = 1, texto.x2 = 2, texto.y2 = 1, texto.texto = "Escalera";
    csmv_defecto_t estilo;
    estilo.tipo = CSM_TEXTO_PUNTO;
    d.cosmetica = csmv_escribe(5, {linea, texto}, estilo);
    planta_uni_t *pl = lee(plnver_escribe(d, 74));
    ASSERT_NE(pl, nullptr);
    const cosmetica_t *c = pl_cosmetica(pl);
    ASSERT_EQ(csm_num_entidades(c), 2u);
    EXPECT_EQ(((const csm_linea_t *)csm_entidad(c, 0)->datos)->p2.x, 3.0);
    EXPECT_STREQ(((const csm_texto_punto_t *)csm_entidad(c, 1)->datos)->texto, "Escalera");
    EXPECT_EQ(csm_tipo_actual(c), CSM_TEXTO_PUNTO);
}

TEST_F(LeeplantMuerte, UnRegistroDeAnotacionesDanyadoRechazaElFichero)
{
    csmv_entidad_t linea;
    for (int caso = 0; caso < 2; caso++) {
        plnver_planta_t d;
        if (caso == 0) d.cosmetica = csmv_escribe(6, {linea}, {});
        else {
            linea.grosor = 9;
            d.cosmetica = csmv_escribe(5, {linea}, {});
        }
        const std::string bytes = plnver_escribe(d, 74);
        EXPECT_EXIT(lee(bytes), testing::ExitedWithCode(4), "") << caso;
    }
}

TEST_F(LeeplantMuerte, VigaPretensadaDeUnaFamiliaQueLaObraNoTiene)
{
    plnver_planta_t d;
    plnver_apoyo_t a, b;
    a.tipo = 3, a.punto = {0, 0}, a.n = 1, a.trozos = 1;
    b.tipo = 3, b.punto = {5, 0}, b.n = 1, b.trozos = 1;
    d.apoyos = {a, b};
    plnver_viga_t v;
    v.ancho = 0.12, v.sec.tipo = VPRETENSADA, v.sec.indice = 3, v.sec.tipoPret = 1, v.trozos = {{1, 0, 2, 1, 0}};
    d.vigas = {v};
    const std::string bytes = plnver_escribe(d, 74);
    EXPECT_EXIT(
        {
            progEje = PPILARES;
            lee(bytes);
        },
        testing::ExitedWithCode(4), "usa la familia 3, pero la obra solo tiene 0 familias");
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            lee(bytes);
        },
        testing::ExitedWithCode(4), "");
    EXPECT_THAT(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")),
                testing::HasSubstr("usa la familia 3, pero la obra solo tiene 0 familias"));
}

// The panels and the closing sections of a file, damaged one value at a time.
TEST_F(LeeplantMuerte, PanyosYSeccionesFinalesDanyadosRechazanElFichero)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    struct caso {
        const char *que;
        int formato;
        void (*dana)(plnver_planta_t &);
    } casos[] = {
        {"tipo de panyo 8", 74, [](plnver_planta_t &d) { d.panyos[0].tipo = 8; }},
        {"tipo de panyo 0", 74, [](plnver_planta_t &d) { d.panyos[0].tipo = 0; }},
        {"separacion 0.05 antes de 66", 65, [](plnver_planta_t &d) { d.panyos[0].entre = 0.05; }},
        {"viga 0 de un trozo", 74, [](plnver_planta_t &d) { d.panyos[0].trozos[0].viga = 0; }},
        {"viga 4 de un trozo", 74, [](plnver_planta_t &d) { d.panyos[0].trozos[0].viga = 4; }},
        {"indice de trozo 1", 74, [](plnver_planta_t &d) { d.panyos[0].trozos[0].indice = 1; }},
        {"indice de trozo negativo", 74, [](plnver_planta_t &d) { d.panyos[0].trozos[0].indice = -1; }},
        {"lado 3", 74, [](plnver_planta_t &d) { d.panyos[0].trozos[0].lado = 3; }},
        {"trozo dos veces", 74, [](plnver_planta_t &d) { d.panyos[0].trozos[1] = d.panyos[0].trozos[0]; }},
        {"tercer panyo de un trozo", 74, [](plnver_planta_t &d) { d.panyos.push_back(d.panyos[1]); }},
        {"momentos de tamanyo 8", 74, [](plnver_planta_t &d) { d.panyos[0].tamMomento = 8; }},
        {"nombre de forjado de 9", 74, [](plnver_planta_t &d) { d.panyos[0].nombre = "ABCDEFGHI"; }},
        {"tramada de 4", 74, [](plnver_planta_t &d) { d.panyos[0].tramada = "ABCD"; }},
        {"base de alineaciones de 251", 74, [](plnver_planta_t &d) { d.baseAlineaciones = std::string(250, 'b'); }},
        {"alineacion con tramos impares", 74, [](plnver_planta_t &d) { d.alineaciones[0].tramosDetalle = 3; }},
        {"abaco de tres esquinas", 74, [](plnver_planta_t &d) { d.abacos[0].esquinas = {1, 2, 3}; }},
        {"abaco sin esquinas", 74, [](plnver_planta_t &d) { d.abacos[0].esquinas.clear(); }},
        {"alineacion con barras antiguas", 74, [](plnver_planta_t &d) { d.alineaciones[0].legado[1] = 1; }},
        {"apoyo inclinado de tipo 3", 74, [](plnver_planta_t &d) { d.apoyosInc[0].tipo = 3; }},
        {"apoyo inclinado en pilar 1", 74, [](plnver_planta_t &d) { d.apoyosInc[0].elemento = 1; }},
        {"apoyo inclinado en viga 4", 74, [](plnver_planta_t &d) { d.apoyosInc[0].tipo = 2, d.apoyosInc[0].elemento = 4; }},
        {"sin etiqueta final", 74, [](plnver_planta_t &d) { d.tagInclinados = 0; }},
        {"etiqueta 7 de apoyos inclinados", 74, [](plnver_planta_t &d) { d.tagInclinados = 7, d.apoyosInc.clear(); }},
        {"un byte tras los apoyos inclinados", 74, [](plnver_planta_t &d) { d.resto = std::string(1, '\0'); }},
        {"un byte tras las lineas finales de 68", 68, [](plnver_planta_t &d) { d.resto = std::string(1, '\0'); }},
        {"zona de tipo 1", 74, [](plnver_planta_t &d) {
             plnver_zona_t z;
             z.tipo = 1;
             d.refuerzos = {plnver_zona(z, 1)};
         }},
        {"zona con separacion 0", 74, [](plnver_planta_t &d) {
             plnver_zona_t z;
             z.separacion = 0;
             d.refuerzos = {plnver_zona(z, 1)};
         }},
        {"zona con mas barras que bytes", 74, [](plnver_planta_t &d) {
             plnver_zona_t z;
             z.barras.resize(1);
             std::string b = plnver_zona(z, 1);
             b[57] = (char)0x60, b[58] = (char)0xEA;   // 60000 bars
             d.refuerzos = {b};
         }},
    };
    {
        planta_uni_t *pl = lee(plnver_escribe(planta_de_formatos(74), 74));
        ASSERT_NE(pl, nullptr);
    }
    for (const caso &c : casos) {
        plnver_planta_t d = planta_de_formatos(c.formato);
        c.dana(d);
        EXPECT_EXIT(lee(plnver_escribe(d, c.formato)), testing::ExitedWithCode(4), "GR001.PLN") << c.que;
    }
    // A broken panel is named by its place in the file.
    for (int k : {0, 2}) {
        plnver_planta_t d = planta_de_formatos(74);
        d.panyos[(size_t)k].trozos[0].viga = 0;
        EXPECT_EXIT(lee(plnver_escribe(d, 74)), testing::ExitedWithCode(4), "panyo " + std::to_string(k + 1) + "\\)");
    }
    // A hollow-core alignment newer than this program's.
    {
        plnver_planta_t d = planta_de_formatos(74);
        d.versionAlveoplacas = 4;
        EXPECT_EXIT(lee(plnver_escribe(d, 74)), testing::ExitedWithCode(4), "GR001.PLN");
    }
}

// A drop panel remembers the waffle at its stored position; a position past
// the panel list, or of a panel that is no waffle, remembers none.
TEST_F(Leeplant, AbacoRecuerdaElReticularDeSuPosicion)
{
    for (int pos : {0, 1, 3, 4, 9, 32767}) {
        SCOPED_TRACE(pos);
        plnver_planta_t d = planta_de_formatos(74);
        plnver_panyo_t &ab = d.panyos[0];   // the one-way panel becomes a drop panel
        ab.tipo = 5, ab.entre = 0.02, ab.nombre = "C1", ab.alineaciones.clear(), ab.momentos.clear();
        ab.viguetas.clear(), ab.idLosa = 0, ab.reticular = (int16_t)pos, ab.datosTipo = d.panyos[1].datosTipo;
        planta_uni_t *pl = lee(plnver_escribe(d, 74));
        ASSERT_NE(pl, nullptr);
        panyo_t *a = (panyo_t *)l_cabeza(pl->panyos), *w = (panyo_t *)l_cola(pl->panyos);
        ASSERT_EQ(pa_tipo_panyo(a), PANYO_ABACO);
        EXPECT_EQ(pa_reticular_abaco_guardado(a), pos == 3 ? w : nullptr);
    }
}

TEST_F(LeeplantMuerte, FormatoFueraDeRangoTermina)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    plnver_planta_t d;
    for (int F : {75, 3}) {
        std::string b = plnver_escribe(d, 74);
        b[0] = (char)F;
        // the format, then the file it is about
        EXPECT_EXIT(lee(b), testing::ExitedWithCode(4), "Formato " + std::to_string((int16_t)(uint8_t)F) + " del fichero no reconocido \\(este programa lee hasta el 74\\).*GR001\\.PLN") << F;
    }
}

TEST_F(LeeplantMuerte, CadaPrefijoDelFicheroSeRechaza)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    planta_uni_t *pl = planta_pequenya();
    const std::string bytes = graba(pl);
    for (size_t n = 0; n < bytes.size(); n += 1 + n / 64)
        EXPECT_EXIT(lee(bytes.substr(0, n)), testing::ExitedWithCode(4), "GR001.PLN") << n;
}

// Files whose counts, kinds or positions are out of step with what they hold.
TEST_F(LeeplantMuerte, ValoresFueraDeRangoRechazanElFichero)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    auto base = [] {
        plnver_planta_t d;
        plnver_apoyo_t a, b;
        a.tipo = 2, a.punto = {1, 2}, a.n = 1, a.trozos = 1;
        b.tipo = 3, b.punto = {4, 2}, b.n = 1, b.trozos = 1;
        d.apoyos = {a, b};
        plnver_viga_t v;
        v.ancho = 0.3, v.trozos = {{1, 1, 2, 1, 0}}, v.sec.tipo = VPLANA, v.sec.d[0] = 0.3;
        d.vigas = {v};
        return d;
    };
    struct caso {
        const char *que;
        void (*dana)(plnver_planta_t &);
    } casos[] = {
        {"tipo de apoyo 6", [](plnver_planta_t &d) { d.apoyos[0].tipo = 6; }},
        {"tipo de apoyo 0", [](plnver_planta_t &d) { d.apoyos[0].tipo = 0; }},
        {"pilar inexistente", [](plnver_planta_t &d) { d.apoyos[0].tipo = 1, d.apoyos[0].n = 0; }},
        {"base fuera de la tabla", [](plnver_planta_t &d) { d.apoyos[0].tipo = 5, d.apoyos[0].n = 3; }},
        {"base desplazada", [](plnver_planta_t &d) { d.apoyos[0].tipo = 5, d.apoyos[0].n = 1; }},
        {"referencia larga", [](plnver_planta_t &d) { d.apoyos[0].n = 5, d.apoyos[0].referencia = "ABCDE"; }},
        {"trozos negativos", [](plnver_planta_t &d) { d.apoyos[0].trozos = -1; }},
        {"apoyo 0 del trozo", [](plnver_planta_t &d) { d.vigas[0].trozos[0].org = 0; }},
        {"apoyo 3 del trozo", [](plnver_planta_t &d) { d.vigas[0].trozos[0].ext = 3; }},
        {"lugar mas alla de la lista", [](plnver_planta_t &d) { d.vigas[0].trozos[0].lugarOrg = 2; }},
        {"tres puntos especiales", [](plnver_planta_t &d) { d.vigas[0].especiales = {{0, 0}, {1, 1}, {2, 2}}; }},
        {"segmento con indice fuera", [](plnver_planta_t &d) { d.vigas[0].segsOrg = {{0, 0}}; }},
        {"base de referencias larga", [](plnver_planta_t &d) { d.refBase = "ABCD"; }},
        {"pantalla con pilar 0", [](plnver_planta_t &d) {
             plnver_pantalla_t s;
             s.partes = {plnver_parte_t{}};
             s.partes[0].columna = 0;
             d.pantallas = {s};
         }},
        {"pantalla con viga 2", [](plnver_planta_t &d) {
             plnver_pantalla_t s;
             s.vigas = {2};
             d.pantallas = {s};
         }},
        {"seccion de tipo antiguo", [](plnver_planta_t &d) { d.vigas[0].sec.tipo = VT; }},
        {"seccion de tipo 99", [](plnver_planta_t &d) { d.vigas[0].sec.tipo = 99; }},
        {"seccion con ala 2", [](plnver_planta_t &d) { d.vigas[0].sec.alaIzq = 2; }},
        {"nombre de pilar largo", [](plnver_planta_t &d) { d.pilares = {plnver_pilar_t{}}, d.pilares[0].nombre = std::string(40, 'p'); }},
    };
    {
        planta_uni_t *pl = lee(plnver_escribe(base(), 74));
        ASSERT_NE(pl, nullptr);
        INVARIANTES_PLANTA(pl);
    }
    for (const caso &c : casos) {
        plnver_planta_t d = base();
        c.dana(d);
        EXPECT_EXIT(lee(plnver_escribe(d, 74)), testing::ExitedWithCode(4), "Fichero de planta .*GR001.PLN .*\\(") << c.que;
    }
}

}   // namespace
