// The modal participation listing: its columns by the directions of the
// seismic record, the values of each mode, the legend and the totals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convers.h"
#include "datcalc.h"
#include "datsismo.h"
#include "liscpart.h"
#include "prueba_acciones.h"
#include "sismocal.h"
#include "velkdir.h"
#include "velkio.h"
#include "velklist.h"

namespace {

// Reads the whole listing as text that can be searched. Dropping each CR lets a pattern such as
// "\nLx\n" match a cell alone on its line, and the escape byte 27 becomes a visible '~' in failure
// messages.
std::string lee(const char *ruta)
{
    FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    std::string b;
    // An int, so that EOF stays distinct from a byte 255.
    int c;
    while ((c = fgetc(f)) != EOF)
        if (c != '\r') b.push_back(c == 27 ? '~' : (char)c);
    lc_fclose(f);
    return b;
}

struct Caso {
    datsismo_t *s = nullptr;
    datosCalc_t *d = nullptr;
    // Order matters: the number of modes goes into s before datcalc_anyade_sismo carries the
    // seismic data into d, and coefpart_crea takes d once its hypotheses are complete.
    Caso(BOOL y, uint16_t modos)
    {
        s = datsismo_crea();
        s->sismo = SIS_NCSE94;
        s->sismo_x = CIERTO;
        s->sismo_y = y;
        sismocal_asigna_num_modos(s, modos);
        d = datcalc_crea();
        datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
        datcalc_anyade_sismo(s, d);
        d->coefParticipacion = coefpart_crea(d);
        d->coefParticipacion_calculados = CIERTO;
        for (uint16_t m = 0; m < modos; m++) {
            coefpart_datos_modo_t *dm = &d->coefParticipacion->datos_modo[m];
            dm->periodo = 0.5 / (m + 1);
            dm->Lx = 0.81234 - m * 0.1;
            dm->Ly = 0.2;
            // Chosen for rounding and totals: 0.12345 lists as 12.35 %, and with two modes 0.12345
            // + 0.10655 = 0.23 gives the 23 % total.
            dm->Mx = m == 0 ? 0.12345 : 0.10655;
            dm->My = 0.25;
            // The listing shows the first value as R = 3.5, the third rounded as A = 1.235 and the
            // fourth times 1000 as D = 12.3456.
            for (uint16_t k = 0; k < obcmb_numHipRealDinamicas(d); k++)
                d->coefParticipacion->hip[k].modo[m] = {3.5, 1., 1.23456, 0.0123456};
        }
    }
    ~Caso()
    {
        datcalc_libera(d);
        datsismo_libera(&s);
    }
    // The listing is closed before it is read back, so that the file is complete.
    std::string lista(BOOL conGiro)
    {
        listado_t *l = vlist_abre_listado("/LISC.LST", 0);
        liscpart_escribe(l, d->coefParticipacion, s, conGiro);
        vlist_cierra_listado(l);
        return lee("/LISC.LST");
    }
};

}  // namespace

class Participacion : public PruebaAcciones {
protected:
    void SetUp() override
    {
        PruebaAcciones::SetUp();
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
    }
    // Undoes SetUp in reverse: the texts go before the base fixture is torn down.
    void TearDown() override
    {
        conv_libera_textos();
        PruebaAcciones::TearDown();
    }
};

// What a listing must hold (si) and must not (no).
TEST_F(Participacion, LasColumnasSiguenLasDireccionesDelSismo)
{
    // The strings in no matter as much as those in si: without Y or giro no trace of Ly, My or Lgz
    // may remain, and a single mode must not produce a "Modo 2".
    struct {
        const char *nombre;
        BOOL y, giro;
        uint16_t modos;
        std::vector<std::string> si, no;
    } casos[] = {
        {"solo X",
         FALSO,
         FALSO,
         2,
         {"\nLx\n", "\nMx\n", "Hipotesis X(1)", "Modo 2", "\n0.8123\n", "\n12.35 %\n", "R = 3.5", "A = 1.235 ",
          "D = 12.3456 ", "T = Periodo de vibracion (s)", "Lx = Coeficientes de participacion",
          "Mx = Masa desplazada del modo", "Masa desplazada total", "Direccion X\n", "\n23 %\n"},
         {"\nLy\n", "\nMy\n", "Lgz", "Y(", "Direccion Y", "Modo 3"}},
        {"X e Y con giro",
         CIERTO,
         CIERTO,
         1,
         {"\nLx\n", "\nLy\n", "\nLgz\n", "\nMy\n", "Hipotesis X(1)", "Hipotesis Y(1)", "Lx, Ly, Lgz = ",
          "Mx, My = ", "Direccion X\n", "Direccion Y\n", "\n25 %\n"},
         {"Modo 2", "X(2)"}},
    };
    for (const auto &c : casos) {
        Caso k(c.y, c.modos);
        const std::string t = k.lista(c.giro);
        for (const std::string &s : c.si) EXPECT_NE(t.find(s), std::string::npos) << c.nombre << ": " << s << "\n" << t;
        for (const std::string &s : c.no) EXPECT_EQ(t.find(s), std::string::npos) << c.nombre << ": " << s;
    }
}

