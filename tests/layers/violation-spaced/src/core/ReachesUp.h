#pragma once
  #  include   "app/Model.h"
