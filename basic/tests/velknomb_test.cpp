// Tests of the basic services by their callers' names: an empty pointer
// array, and a last-job file written, read back and deleted.
#include <gtest/gtest.h>

#include "array.h"
#include "prueba_informes.h"
#include "velknomb.h"

namespace {

class Nombres : public PruebaCajas {};

TEST_F(Nombres, ArrayDePunterosYUltimoTrabajo)
{
    array_t *a = arr_CrearPunteros();
    EXPECT_EQ(arr_GetNumElementos(a), 0u);
    int x = 1;
    arr_AnyadirPuntero(a, &x);
    EXPECT_EQ(arr_GetPuntero(a, 0), &x);
    arr_SetPuntero(a, 0, NULL);
    arr_Destruir(a);

    const char *ultimo = "\\usr\\VELK\\PRUEBA.ULT";
    EXPECT_EQ(bin_lee_ultimo(ultimo), nullptr);
    bin_graba_ultimo("\\OBRAS\\UNA\\OBRA.Q8E", ultimo);
    EXPECT_EQ(prueba_toma(bin_lee_ultimo(ultimo)), "\\OBRAS\\UNA\\OBRA.Q8E");
    bin_graba_ultimo(NULL, ultimo);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PRUEBA.ULT")));
}

}  // namespace
