// Tests of the walls file: golden bytes of format 10, every older format
// read to the expected walls, damaged files and prefixes refused with the
// read error, the crash-safe replacement and the job without walls.
#include "muros_prueba.h"

#include <cerrno>

#include "obrapath.h"
#include "prueba_muros.h"
#include "velkdir.h"

class FicheroMuros : public ObraMuros {
protected:
    void SetUp() override
    {
        ObraMuros::SetUp();
        vdir_crea_directorio("/OBRAS");   // the job's folder
    }
    // A basement wall from group 1 to 3 (storeys 2 to 5) and a masonry wall
    // on the foundation (storey 1), as a file stores them.
    static PruebaMuroFichero sotano()
    {
        PruebaMuroFichero m;
        m.tipo = MURO_HA_SOTANO;
        m.tipo_cimentacion = MURO_ZAPATA_CORRIDA;
        m.cim[0] = 0.3;
        m.cim[1] = 0.6;
        m.estado_calculo = 1;
        m.con_zapata = true;
        m.gpi = 1;
        m.gpf = 3;
        m.primeraPlanta = 1;
        m.plantas.assign(4, PruebaPlantaFichero{});
        m.plantas[0].anchoIzq = 0.3;
        m.plantas[3].tipoApoyo = 8;
        m.plantas[2].anchoViga = 0.45;
        m.plantas[1].marca = false;
        m.referencia = "Sotano A";
        m.id = 4;
        m.org[0] = 1;
        m.org[1] = 2;
        m.ext[0] = 9;
        m.ext[1] = 3;
        m.desnivel[0] = 0.5;
        m.desnivel[1] = -0.25;
        m.rehacer = 1;
        m.con_armados = true;
        m.armado.errores = {3, 7};
        m.armado.factor = 0.8;
        m.armado.error = 2;
        return m;
    }
    static PruebaMuroFichero fabrica()
    {
        PruebaMuroFichero m;
        m.tipo = MURO_FABRICA;
        m.tipo_cimentacion = MURO_CON_VINCULACION_EXTERIOR;
        m.gpi = 0;
        m.gpf = 1;
        m.plantas.assign(1, PruebaPlantaFichero{});
        m.plantas[0].anchoIzq = 0.1;
        m.plantas[0].anchoDer = 0.15;
        m.plantas[0].tipoApoyo = 7;
        m.referencia = "fab";
        m.id = 9;
        m.empujes[1] = 0;
        return m;
    }

    std::string ruta(const char *fichero)
    {
        char *r = opath_fichero_dat(o.nombre, fichero);
        std::string s = r;
        cad_libera(r);
        return s;
    }
    std::string lee_bytes(const char *fichero)
    {
        std::string r;
        prueba_lee(ruta(fichero).c_str(), true, [&](FILE *f) {
            int c;
            while ((c = fgetc(f)) != EOF) r.push_back((char)c);
        });
        return r;
    }
    bool existe(const char *fichero) { return vdir_existe_fichero(ruta(fichero).c_str()); }

    // Reads bytes as MUROS.DAT into the job.
    void lee(const std::string &bytes)
    {
        prueba_escribe(ruta(FMUR_FICHERO).c_str(), bytes);
        mur_lee_graba_fichero(&o, FALSO);
    }
    muro_t *m(uint32_t i) { return mur_muro(o.muros, i); }
    void vacia()
    {
        mur_libera_muros_obra(&o);
    }
    void pon_empujes(int n)
    {
        for (int i = 0; i < n; i++) arr_AnyadirPuntero(o.empujes_terreno, prueba_ley_empuje(0.0, 1.0));
    }
};


TEST_F(FicheroMuros, BytesDelFormato10)
{
    pon_empujes(1);
    lee(prueba_fichero_muros(10, {sotano(), fabrica()}));
    ASSERT_EQ(arr_GetNumElementos(o.muros), 2u);
    const muro_t *a = m(0);
    EXPECT_EQ(a->tipo_cimentacion, MURO_ZAPATA_CORRIDA);
    EXPECT_EQ(a->cimentacion->vueloDerecha, 0.6);
    ASSERT_NE(a->cimentacion->arm_zapata_corrida, nullptr);
    EXPECT_EQ(a->cimentacion->arm_zapata_corrida->nBarrasLong, 4);
    EXPECT_EQ(a->datosPlantas[0].anchoIzq, 0.3);
    EXPECT_EQ(a->datosPlantas[1].marcaPlanta, FALSO);
    EXPECT_STREQ(a->referencia, "Sotano A");
    EXPECT_EQ(a->id, 4);
    EXPECT_EQ(a->ext.y, 3.0);
    EXPECT_EQ(a->desnivel_ult_grupo[1], -0.25);
    ASSERT_NE(a->armados, nullptr);
    EXPECT_EQ(a->armados[2]->errores_criterios != nullptr ? arr_GetNumElementos(a->armados[2]->errores_criterios) : 0u, 2u);
    EXPECT_EQ(a->armados[2]->factor_cumplimiento, 0.8);
    EXPECT_EQ(m(1)->empujes->indEmpujeDer, 0u);
    EXPECT_EQ(m(1)->cimentacion, nullptr);

    // Written back: the same bytes, under MUROS.DAT, with no TMP left.
    std::string esperado = prueba_fichero_muros(10, {sotano(), fabrica()});
    mur_lee_graba_fichero(&o, CIERTO);
    EXPECT_EQ(lee_bytes(FMUR_FICHERO), esperado);
    EXPECT_FALSE(existe(FMUR_TEMPORAL));
    EXPECT_EQ(lee_bytes(FMUR_COPIA), esperado) << "the file replaced stays as the backup";
    vacia();
}

TEST_F(FicheroMuros, FormatosAnteriores)
{
    pon_empujes(1);
    for (uint16_t formato = 0; formato <= 10; formato++) {
        SCOPED_TRACE(formato);
        PruebaMuroFichero a = sotano(), b = fabrica();
        a.tipo_cimentacion = MURO_VIGA_CIMENTACION;   // older formats have no strip footings
        a.con_zapata = false;
        a.estado_calculo = 0;
        a.rehacer = formato == 2 ? 1 : 2;
        b.tipo_cimentacion = MURO_SIN_VINCULACION_EXTERIOR;
        // Stored right to left: formats up to 6 turn them round.
        b.org[0] = 5;
        b.ext[0] = 1;
        if (formato >= 4 && formato < 6) b.con_armados = true;   // read and dropped on masonry
        lee(prueba_fichero_muros(formato, {a, b}));
        if (formato == 0) {
            EXPECT_EQ(arr_GetNumElementos(o.muros), 0u);
            continue;
        }
        ASSERT_EQ(arr_GetNumElementos(o.muros), 2u);
        const muro_t *x = m(0), *y = m(1);
        EXPECT_EQ(x->tipo_cimentacion, MURO_VIGA_CIMENTACION);
        EXPECT_EQ(x->cimentacion->vueloIzquierda, 0.3);
        EXPECT_EQ(x->id, 4);
        EXPECT_EQ(y->tipo_cimentacion, MURO_SIN_VINCULACION_EXTERIOR);
        double vi, vd, h, t, k;
        mur_datos_cimentacion(y, &vi, &vd, &h, &t, &k);
        if (formato < 10) {
            EXPECT_EQ(vi + vd + t + k, 0.0);
            EXPECT_EQ(h, 0.25);
        } else {
            EXPECT_EQ(vi, 0.25);
            EXPECT_EQ(k, 1000.0);
        }
        EXPECT_STREQ(x->referencia, formato >= 8 ? "Sotano A" : "Muro 1");
        EXPECT_STREQ(y->referencia, formato >= 8 ? "fab" : "Muro 2");
        EXPECT_EQ(x->rehacerDibujo, formato >= 3 ? 2 : formato == 2 ? 1 : 0);
        EXPECT_EQ(x->armados != nullptr, formato >= 4);
        if (formato >= 4) {
            EXPECT_EQ(x->armados[0]->error, 2);
            EXPECT_EQ(x->armados[0]->factor_cumplimiento, formato >= 9 ? 0.8 : 0.0);
        }
        EXPECT_EQ(y->armados == nullptr || y->armados[0] == nullptr, true);
        bool vuelto = formato <= 6;
        EXPECT_EQ(y->org.x, vuelto ? 1.0 : 5.0);
        EXPECT_EQ(y->datosPlantas[0].anchoIzq, vuelto ? 0.15 : 0.1);
        EXPECT_EQ(y->empujes->indEmpujeIzq, formato >= 5 && vuelto ? 0u : EMPMU_NINGUNO);
        // Every format is written back as format 10.
        mur_lee_graba_fichero(&o, CIERTO);
        EXPECT_EQ(lee_bytes(FMUR_FICHERO)[0], 10);
        vacia();
    }
}

TEST_F(FicheroMuros, EscribirYLeerDaLosMismosMuros)
{
    muro_t *a = muro(1, 3);
    muro_t *b = muro(0, 1, MURO_FABRICA);
    mur_puntos_orientados(punto_t{3, 3}, punto_t{-1, 2}, b);
    const double v = 0.35;
    ASSERT_EQ(mur_asigna_datos_planta(a, &o, 3, &v, NULL, NULL, NULL, NULL), 0);
    std::string antes = bytes(a) + bytes(b);
    mur_lee_graba_fichero(&o, CIERTO);
    vacia();
    mur_lee_graba_fichero(&o, FALSO);
    ASSERT_EQ(arr_GetNumElementos(o.muros), 2u);
    EXPECT_EQ(bytes(m(0)) + bytes(m(1)), antes);
}

// Both forms of the file: plain, and with the type letters of debug mode
// (GRABARCONDEBUG), golden bytes each way.  A file read in either form is
// written in the form of the run, and the reader tells the form by its
// first byte.  The debug run goes apart: the switch stays on for the
// process once a file has been written under it.
TEST_F(FicheroMuros, ConYSinMarcasDeTipo)
{
    pon_empujes(1);
    const std::string plano = prueba_fichero_muros(10, {sotano(), fabrica()});
    const std::string marcado = prueba_fichero_muros(10, {sotano(), fabrica()}, true);
    ASSERT_EQ(marcado[0], 'u');
    ASSERT_NE(plano, marcado);
    for (const std::string *leido : {&plano, &marcado}) {
        SCOPED_TRACE(leido == &marcado ? "marcado" : "plano");
        lee(*leido);
        ASSERT_EQ(arr_GetNumElementos(o.muros), 2u);
        EXPECT_STREQ(m(0)->referencia, "Sotano A");
        EXPECT_EQ(m(0)->ext.y, 3.0);
        EXPECT_EQ(m(0)->armados[2]->factor_cumplimiento, 0.8);
        EXPECT_EQ(m(1)->empujes->indEmpujeDer, 0u);
        mur_lee_graba_fichero(&o, CIERTO);
        EXPECT_EQ(lee_bytes(FMUR_FICHERO), plano);
        vacia();
        EXPECT_EXIT(
            {
                unidad.pon("GRABARCONDEBUG", "1");
                lee(*leido);
                mur_lee_graba_fichero(&o, CIERTO);
                const bool igual = lee_bytes(FMUR_FICHERO) == marcado;
                vacia();
                mur_lee_graba_fichero(&o, FALSO);   // and read back
                std::exit(igual && arr_GetNumElementos(o.muros) == 2u ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
    // A letter out of place is the read error that names the file.
    std::string torcido = marcado;
    torcido[3] = 'd';   // the count's 'u'
    EXPECT_EXIT(lee(torcido), testing::ExitedWithCode(4), "MUROS.DAT");
    con_informes_ = true;
}

TEST_F(FicheroMuros, ObraSinMurosNoDejaFichero)
{
    muro(0, 1);
    mur_lee_graba_fichero(&o, CIERTO);
    std::string primero = lee_bytes(FMUR_FICHERO);
    vacia();
    mur_lee_graba_fichero(&o, CIERTO);
    EXPECT_FALSE(existe(FMUR_FICHERO));
    EXPECT_FALSE(existe(FMUR_TEMPORAL));
    EXPECT_EQ(lee_bytes(FMUR_COPIA), primero);
    mur_lee_graba_fichero(&o, FALSO);
    EXPECT_EQ(arr_GetNumElementos(o.muros), 0u);
}

static int renombra_falla(const char *, const char *)
{
    errno = EIO;
    return -1;
}

TEST_F(FicheroMuros, UnRenombradoFallidoConservaElFicheroAnterior)
{
    muro(0, 1);
    mur_lee_graba_fichero(&o, CIERTO);
    std::string anterior = lee_bytes(FMUR_FICHERO);
    muro(1, 3);
    EXPECT_EXIT(
        {
            fmur_pon_renombra(renombra_falla);
            mur_lee_graba_fichero(&o, CIERTO);
        },
        testing::ExitedWithCode(4), "");
    EXPECT_EQ(lee_bytes(FMUR_FICHERO), anterior);
    EXPECT_EQ(lee_bytes(FMUR_COPIA), anterior);
    con_informes_ = true;
}

TEST_F(FicheroMuros, FicherosDanyadosSeRechazan)
{
    pon_empujes(1);
    std::string bueno = prueba_fichero_muros(10, {sotano(), fabrica()});
    std::string formato11 = bueno;
    formato11[0] = 11;
    std::string muchos = bueno;   // 2^31 walls
    muchos[5] = (char)0x80;
    std::string plantas = prueba_fichero_muros(10, {fabrica()});
    // The floor count of the masonry wall (after format, count, tipo, kind,
    // four u16) says 3 where numPlantas says 1.
    plantas[2 + 4 + 2 + 2 + 8] = 3;
    // The count of floors with reinforcement follows the presence flag, 10
    // bytes (the pressures) before the end of the same wall without it.
    std::string armados = bueno;
    PruebaMuroFichero s = sotano();
    s.con_armados = false;
    armados[prueba_fichero_muros(10, {s}).size() - 10] = 7;   // 7, not 4
    for (const std::string &f : {formato11, muchos, plantas, armados}) {
        EXPECT_EXIT(
            lee(f),
            testing::ExitedWithCode(4), "MUROS.DAT");
    }
    con_informes_ = true;
}

// Every prefix of a valid file, in eight slices that run apart.
class PrefijosMuros : public FicheroMuros, public testing::WithParamInterface<int> {};

TEST_P(PrefijosMuros, CadaPrefijoSeRechazaSinLeerMasAlla)
{
    pon_empujes(1);
    std::string bueno = prueba_fichero_muros(10, {sotano(), fabrica()});
    for (size_t n = 1 + (size_t)GetParam(); n < bueno.size(); n += 8)
        EXPECT_EXIT(lee(bueno.substr(0, n)), testing::ExitedWithCode(4), "MUROS.DAT") << n;
    con_informes_ = true;
}

INSTANTIATE_TEST_SUITE_P(Tramos, PrefijosMuros, testing::Range(0, 8));
