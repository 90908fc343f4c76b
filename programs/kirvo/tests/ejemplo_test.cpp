// The joist alignments KIRVO leaves for the joist-floor reinforcement mode
// on the one-way variant of the example job, calculated by DRUMEL on the
// suite's own steps: each group's GR%03u.ARU and GR%03u.CAR read by the
// floor program's readers and held against the group's own joists, as the
// floor model laid them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "aliforj.h"
#include "aliviga.h"
#include "alivigas.h"
#include "elemento.h"
#include "fpe.h"
#include "grabamod.h"
#include "kirmod.h"
#include "escrarm.h"
#include "farmvig.h"
#include "fichcnud.h"
#include "fichplan.h"
#include "fila.h"
#include "fobra.h"
#include "lectarm.h"
#include "leeplant.h"
#include "listas.h"
#include "nudos.h"
#include "obra.h"
#include "obrafich.h"
#include "panyo.h"
#include "planta.h"
#include "plantarm.h"
#include "plat_proceso.h"
#include "progvar.h"
#include "confgce.h"
#include "denvest.h"
#include "datmater.h"
#include "prueba_ejemplo_unidir.h"
#include "prueba_envolventes_viguetas.h"
#include "prueba_informes.h"
#include "sepnegfo.h"
#include "uni.h"
#include "vdefobra.h"
#include "vigueta.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vigfich.h"
#include "portico.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";

// The test's drive: the whole drive the build made, as the programs find it
// installed.
class EjemploUnidir : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        ASSERT_TRUE(prueba_unidir_ejemplo(OBRA, PRUEBA_UNIDIR_SIN_SISMO));
        for (int g = 0; g <= 3; g++) antes.push_back(UnidadPrueba::lee(grupo(g)));
        EntornoPrueba e("VELKTEST", "1");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        vdefObra.nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(&vdefObra, NULL));
        // read as the floor program opens the job: its shear walls counted,
        // its current-beam options made
        vdef_actualiza_num_pantallas();
        opciones = !confgce_existe();
        if (opciones) confgce_crea(Internacional.norma);
        uni_registra_funciones_planta();
        nu_inicia();
    }
    void TearDown() override
    {
        nu_libera_nudos();
        progEje = 0;
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        if (opciones) confgce_libera();
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        dmater_libera();
        PruebaRegistro::TearDown();
    }
    std::filesystem::path grupo(int g) const
    {
        char f[16];
        snprintf(f, sizeof f, "GR%03d.PLN", g);
        return unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.DAT") / f;
    }
    std::vector<std::string> antes;   // the groups' files before the calculation
    bool opciones = false;
};

typedef std::pair<int, long> elemento_t;   // panel (from 1), length in mm

TEST_F(EjemploUnidir, CadaViguetaDelGrupoEsUnElementoDeSuAlineacion)
{
    int grupos = 0;
    for (uint16_t g = 1; g <= vdefObra.numGrupos; g++) {
        // the group's joists as the floor model laid them
        progEje = PUNIDIR;
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        ASSERT_NE(pl, nullptr) << g;
        std::vector<elemento_t> viguetas;
        int ip = 1;
        for (nodo_lista_t *n = pl->panyos != NULL ? l_primero(pl->panyos) : NULL; n != NULL;
             n = l_siguiente(n, pl->panyos), ip++) {
            panyo_t *pa = (panyo_t *)l_dato(n);
            if (!pa_unidir(pa) || pa_viguetas(pa) == NULL) continue;
            for (nodo_lista_t *v = l_primero(pa_viguetas(pa)); v != NULL; v = l_siguiente(v, pa_viguetas(pa))) {
                const vigueta_t *vt = (const vigueta_t *)l_dato(v);
                viguetas.push_back({ip, lround(1000. * hypot(vt->ext.x - vt->org.x, vt->ext.y - vt->org.y))});
            }
        }
        pl_borra(pl);
        progEje = PARMADOS;
        if (viguetas.empty()) {
            EXPECT_FALSE(pla_existe_aru(g)) << g;
            continue;
        }
        grupos++;
        ASSERT_TRUE(pla_existe_aru(g)) << g;
        array_t *als = lectarm_lee_aru(g, CIERTO);
        ASSERT_NE(als, nullptr) << g;
        nu_libera_nudos();
        ASSERT_EQ(fichcnud_lee_car(g), 1) << g;
        std::vector<elemento_t> elementos;
        for (int a = 1; a <= fil_componentes(als); a++) {
            const alivta_t *avt = (const alivta_t *)fil_componente(als, a);
            const ali_forj_t *f = alivta_ali_forjado(avt);
            ASSERT_EQ(fil_componentes(alivta_tramos(avt)), (int)f->num_elementos);
            for (uint16_t i = 0; i < f->num_elementos; i++)
                elementos.push_back({f->indices_panyos[i], lround(1000. * f->longitud_elementos_m[i])});
            // each support is its node of the node file, a beam node at its point
            for (uint16_t k = 0; k <= f->num_elementos; k++) {
                const apnudo_t *ap = alivta_apoyo(k, avt);
                ASSERT_GT(ap->indice, 0);
                ASSERT_LE(ap->indice, nu_num_nudos());
                EXPECT_EQ(nu_super_tipo((uint16_t)ap->indice), N_VIGA);
                EXPECT_NEAR(nu_punto((uint16_t)ap->indice)->x, ap->punto.x, 1e-9);
                EXPECT_NEAR(nu_punto((uint16_t)ap->indice)->y, ap->punto.y, 1e-9);
                // the node zones and elements walk the alignment from its origin to its end
                if (k > 0) {
                    EXPECT_GT(f->eje_entrebarras_m[k], f->eje_entrebarras_m[k - 1]);
                }
            }
            double largo = 0.;
            for (uint16_t i = 0; i < f->num_elementos; i++) largo += f->longitud_elementos_m[i];
            for (uint16_t k = 0; k <= f->num_elementos; k++) largo += f->longitud_entrebarras_m[k];
            EXPECT_NEAR(largo, hypot(f->extremo.x - f->origen.x, f->extremo.y - f->origen.y), 1e-6);
        }
        pla_libera_alivtas(als);
        snf_libera();
        std::sort(viguetas.begin(), viguetas.end());
        std::sort(elementos.begin(), elementos.end());
        EXPECT_EQ(elementos, viguetas) << "group " << g;
    }
    EXPECT_GT(grupos, 0);   // the example's floors are one-way joist floors
}

// The calculated data of the beam alignments, read back with the groups
// (each group's file the one the floor program saved, every byte of it
// kept around the alignments added), against the model's bars: walking each beam from its origin by its bar
// lengths meets, bar after bar, the ends of the bars its numbers name in
// the model (counting down on a beam against the walk), each bar is in
// barra.pes, the support pieces between the beams are in entrebar.pes
// joining the envelopes of the bars on either side, and an alignment with a
// frame has the frame's spans.
TEST_F(EjemploUnidir, LasAlineacionesDeVigasLlevanSusBarrasDelModelo)
{
    front_t front{};
    fr_lee_front(&front, FALSO, mod_lee_sismo);
    uint32_t saltar = 0, generales = 0;
    ASSERT_TRUE(kir_lee_nelem(ELEM_FICH_NELEM, front.NumSubEstructuras, &saltar, &generales));
    fr_opciones_lectura_t op{};
    op.version = front.version;
    op.numVarFront = front.NumVar;
    op.numhip = front.NumHip;
    op.masas = front.NumVarDinam > 0;
    op.rotacion_coplanar = CIERTO;
    fr_libera_front(&front, mod_destruye_sismo);
    kir_barra_modelo_t *barras = nullptr;
    const int32_t num = kir_lee_barras_modelo(ELEM_FICH_POS, ELEM_FICH_DAT, saltar, generales, &op, &barras);
    ASSERT_GT(num, 0);
    char *barra = fpe_nombre(&vdefObra, FPE_BARRAS);
    FILE *pes = lc_fopen(barra, "rb", "prueba", __LINE__);
    cad_libera(barra);
    char *entrebar = fpe_nombre(&vdefObra, FPE_ENTRE_BARRAS);
    FILE *entre = lc_fopen(entrebar, "rb", "prueba", __LINE__);
    cad_libera(entrebar);
    int piezas = 0;   // support pieces met
    int finales = 0;  // end pieces among them
    fpe_abre(&vdefObra, "rb", FALSO, FALSO);
    ASSERT_TRUE(vig_abre_fichero_porticos(vdefObra.nombre));
    int conDatos = 0, conPortico = 0;
    uint16_t total = 0;
    std::vector<int> vigasGrupo(vdefObra.numGrupos + 1u, 0);   // the beams of the alignments with data
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        if (g < antes.size() && g > 0) {
            const std::string &viejo = antes[g], nuevo = UnidadPrueba::lee(grupo(g));
            size_t i = 0, j = 0;
            while (i < viejo.size() && i < nuevo.size() && viejo[i] == nuevo[i]) i++;
            while (j < viejo.size() && j < nuevo.size() && viejo[viejo.size() - 1 - j] == nuevo[nuevo.size() - 1 - j]) j++;
            EXPECT_GT(nuevo.size(), viejo.size()) << g;
            EXPECT_GE(i + j, viejo.size()) << "group " << g << ": bytes " << i << " to " << viejo.size() - j << " changed";
        }
        progEje = PUNIDIR;
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        ASSERT_NE(pl, nullptr) << g;
        array_t *als = pl_alivigas(pl);
        uint16_t enGrupo = 0;
        for (uint32_t k = 0; als != NULL && k < arr_GetNumElementos(als); k++) {
            const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(als, k);
            if (!alvi_tiene_datos(a)) continue;
            conDatos++;
            const uint16_t n = alvi_num_vigas(a);
            uint16_t s = 0;
            for (uint16_t j = 0; j < n; j++) {
                const uint16_t c = alvi_num_barras_viga(j, a);
                ASSERT_GT(c, 0);
                double sn = 0., cs = 0.;
                alvi_seno_coseno_tramo(&sn, &cs, j, a);
                const BOOL directa = alvi_sentido_directo((uint16_t)(j + 1), a);
                punto_t p = *alvi_org_viga(j, a);
                for (uint16_t b = 0; b < c; b++) {
                    const int numero = directa ? alvi_primera_barra(j, a) + b : alvi_primera_barra(j, a) - b;
                    ASSERT_GE(numero, 1);
                    ASSERT_LE(numero, num);
                    const kir_barra_modelo_t &m = barras[numero - 1];
                    ASSERT_EQ(m.barra.numero, numero);
                    const punto_t ini = directa ? punto_t{m.xorg, m.yorg} : punto_t{m.xext, m.yext};
                    const punto_t fin = directa ? punto_t{m.xext, m.yext} : punto_t{m.xorg, m.yorg};
                    if (b > 0) {   // the next bar starts where the last ended, or across a column
                        EXPECT_GE((ini.x - p.x) * cs + (ini.y - p.y) * sn, -1e-3);
                    }
                    EXPECT_NEAR(hypot(fin.x - ini.x, fin.y - ini.y), alvi_mms(b, j, a) / 1000., 6e-4);
                    if (b == 0) {
                        EXPECT_NEAR(ini.x, p.x, 1e-9);
                        EXPECT_NEAR(ini.y, p.y, 1e-9);
                    }
                    p = fin;
                    // on the beam's direction from its origin
                    const punto_t *o = alvi_org_viga(j, a);
                    EXPECT_NEAR(-(fin.x - o->x) * sn + (fin.y - o->y) * cs, 0., 1e-3);
                    double mx[FPE_MAX_VALORES], mn[FPE_MAX_VALORES];
                    EXPECT_EQ(fpe_lee_o_graba(numero, FALSO, pes, FPE_BARRAS, mx, mn, FALSO), 31) << numero;
                    s++;
                }
            }
            // the end pieces, from the walk's start to the first bar and from the
            // last bar to its end (where the beam goes on into a column): the
            // forces of the bar where the walk enters it, and where it leaves
            // the last, held along them
            const int piezasAntes = piezas;
            BOOL apIni = FALSO, apFin = FALSO;
            alvi_extremos_con_datos(&apIni, &apFin, a);
            finales += (apIni ? 1 : 0) + (apFin ? 1 : 0);
            auto extremo = [&](int registro, int barra, int estacion) {
                double ex[FPE_MAX_VALORES], en[FPE_MAX_VALORES], bx[FPE_MAX_VALORES], bn[FPE_MAX_VALORES];
                ASSERT_EQ(fpe_lee_o_graba(registro, FALSO, entre, FPE_ENTRE_BARRAS, ex, en, FALSO), 31);
                ASSERT_EQ(fpe_lee_o_graba(barra, FALSO, pes, FPE_BARRAS, bx, bn, FALSO), 31);
                for (int e = 0; e < 15; e++)
                    for (int c : {0, 15}) {
                        EXPECT_NEAR(ex[c + e], bx[c + estacion], 1e-9) << g << " " << k << " " << registro;
                        EXPECT_NEAR(en[c + e], bn[c + estacion], 1e-9) << g << " " << k << " " << registro;
                    }
                piezas++;
            };
            if (apIni) {
                ASSERT_GT(alvi_nudo_inicial(a), 0);
                extremo(alvi_nudo_inicial(a), alvi_primera_barra(0, a), alvi_sentido_directo(1, a) ? 0 : 14);
            }
            // the support pieces between the beams: each runs from the bar before
            // to the bar after, as the floor program shows them
            int pieza = apIni ? 1 : 0;
            for (uint16_t j = 1; j < n; j++) {
                if (!alvi_nudo_con_datos(j, a)) continue;
                ASSERT_GT(alvi_nudo_inicial(a), 0);
                double ex[FPE_MAX_VALORES], en[FPE_MAX_VALORES], bx[FPE_MAX_VALORES], bn[FPE_MAX_VALORES];
                ASSERT_EQ(fpe_lee_o_graba(alvi_nudo_inicial(a) + pieza++, FALSO, entre, FPE_ENTRE_BARRAS, ex, en, FALSO), 31);
                const BOOL d0 = alvi_sentido_directo(j, a), d1 = alvi_sentido_directo((uint16_t)(j + 1), a);
                const int c0 = alvi_num_barras_viga((uint16_t)(j - 1), a), p0 = alvi_primera_barra((uint16_t)(j - 1), a);
                ASSERT_EQ(fpe_lee_o_graba(d0 ? p0 + c0 - 1 : p0 - (c0 - 1), FALSO, pes, FPE_BARRAS, bx, bn, FALSO), 31);
                for (int c : {0, 15}) {   // shear and moment at the piece's start
                    EXPECT_NEAR(ex[c], bx[c + (d0 ? 14 : 0)], 1e-9) << g << " " << k << " " << j;
                    EXPECT_NEAR(en[c], bn[c + (d0 ? 14 : 0)], 1e-9) << g << " " << k << " " << j;
                }
                ASSERT_EQ(fpe_lee_o_graba(alvi_primera_barra(j, a), FALSO, pes, FPE_BARRAS, bx, bn, FALSO), 31);
                for (int c : {0, 15}) {   // and at its end
                    EXPECT_NEAR(ex[c + 14], bx[c + (d1 ? 0 : 14)], 1e-9) << g << " " << k << " " << j;
                    EXPECT_NEAR(en[c + 14], bn[c + (d1 ? 0 : 14)], 1e-9) << g << " " << k << " " << j;
                }
                piezas++;
            }
            if (apFin) {
                const uint16_t u = (uint16_t)(n - 1);
                const BOOL d = alvi_sentido_directo((uint16_t)n, a);
                const int c = alvi_num_barras_viga(u, a), p = alvi_primera_barra(u, a);
                extremo(alvi_nudo_inicial(a) + pieza, d ? p + c - 1 : p - (c - 1), d ? 14 : 0);
            }
            // the floor program's envelope view walks it: every bar and piece in the files
            const int enAlineacion = piezas - piezasAntes;
            ASSERT_TRUE(denv_calcula_estaciones(a, NULL)) << g << " " << k;
            EXPECT_EQ(denv_estaciones()->numInt, s + enAlineacion) << g << " " << k;
            // the calculation spans: the bars joined between supports (over the
            // joists), one a beam of the floor, numbered in the group and in the job
            ASSERT_EQ(a->ntramos_calc, n) << "group " << g << " alignment " << k + 1 << ", " << s << " bars";
            vigasGrupo[g] += n;
            for (uint16_t t = 0; t < a->ntramos_calc; t++) {
                EXPECT_LT(a->valores_tramos[t], a->valores_tramos[t + 1]);
                EXPECT_EQ(a->numeroEnGrupoTramos[t], ++enGrupo);
                EXPECT_EQ(a->numeroTotalTramos[t], ++total);
            }
            if (a->numero_portico != 0) {
                conPortico++;
                struct portico *f = vig_lee_portico(g, a->numero_portico);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->numVigas, a->ntramos_calc);
                vig_libera_portico(f);
            }
        }
        pl_borra(pl);
    }
    vig_cierra_fichero_porticos();
    denv_libera_estaciones();
    fpe_cierra(FALSO);
    lc_fclose(pes);
    lc_fclose(entre);
    mem_free(barras);
    EXPECT_GT(piezas, 0);   // the columns between the beams
    EXPECT_GT(finales, 0);  // and at the alignments' ends
    EXPECT_GT(conDatos, 0);
    EXPECT_GT(conPortico, 0);
    // KIRVO designed, group by group, the spans of the floor's beams: not the
    // model's bars between the joists, nor the bars on the shear wall
    char *armvigas = fav_nombre_fichero(vdefObra.nombre);
    ASSERT_TRUE(fav_iniciar_lectura(armvigas));
    cad_libera(armvigas);
    fav_posiciona(1, 3);
    const int grupos = fav_lee_entero();
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        int vanos = 0;
        if (g < grupos) {
            const int32_t tabla = fav_sector_grupo(g);
            fav_posiciona(tabla, 1);
            const int porticos = fav_lee_entero();
            for (int p = 1; p <= porticos; p++) {
                fav_posiciona(tabla, 3 + (p - 1));
                vanos += fav_lee_entero() >> 8;
            }
        }
        EXPECT_EQ(vanos, vigasGrupo[g]) << "group " << g;
    }
    fav_terminar_lectura();
}

// Every beam line's frame read back from the job's frame file is detailed:
// it has bars, and the bars over each check section give at least the
// area the design asked there, on the bottom face at mid-span and on the
// top face at the ends, over the columns the frames were given.
TEST_F(EjemploUnidir, LosPorticosLlevanLasBarrasDeSusAreas)
{
    ASSERT_TRUE(vig_abre_fichero_porticos(vdefObra.nombre));
    int porticos = 0, secciones = 0, nudos = 0, extremos = 0;
    for (uint16_t g = 0; g <= vig_num_grupos(); g++)
        for (uint16_t p = 1; p <= vig_num_porticos_grupo(g); p++) {
            struct portico *f = vig_lee_portico(g, p);
            ASSERT_NE(f, nullptr) << g << " " << p;
            porticos++;
            EXPECT_GT(arr_GetNumElementos(f->barras), 0u) << g << " " << p;
            nudos += f->numNudos;
            for (uint16_t t = 0; t < f->numVigas; t++)
                for (const struct area *caras : {f->tramo[t].area_inf, f->tramo[t].area_sup})
                    for (int k = 0; k < 3; k++) {
                        if (!(caras[k].val_nec > 0.)) continue;
                        secciones++;
                        if (caras == f->tramo[t].area_sup && k != 1) extremos++;
                        EXPECT_GE(caras[k].val_real, caras[k].val_nec - 1e-6)
                            << "group " << g << " frame " << p << " span " << t + 1 << " section " << k;
                    }
            vig_libera_portico(f);
        }
    vig_cierra_fichero_porticos();
    EXPECT_GT(porticos, 0);
    EXPECT_GT(secciones, 0);
    EXPECT_GT(nudos, 0);      // the columns the beams' offsets reach
    EXPECT_GT(extremos, 0);   // the top faces at the span ends over them
}

// The joists' envelopes as the floor program's envelope view reads them
// (prueba_envolventes_viguetas.h), the example's joists going on across
// its middle beams.
TEST_F(EjemploUnidir, LasAlineacionesDeViguetasLeenSusEnvolventes)
{
    int alineaciones = 0, continuas = 0;
    prueba_envolventes_viguetas(&vdefObra, &alineaciones, &continuas);
    EXPECT_GT(alineaciones, 0);
    EXPECT_GT(continuas, 0);
}

}  // namespace
